#include <benchmark/benchmark.h>

#include "bench/Parks.h"

// The parks are closed before the process ends, while everything that they use still exists.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  merrow::CloseParks();
  benchmark::Shutdown();
  return 0;
}
