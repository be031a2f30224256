#include <benchmark/benchmark.h>

#include "bench/Parks.h"

namespace merrow {
namespace {

// Steps taken before measuring, once the crowd is in, so that every visitor's plan has run a few times.
constexpr int kWarmUpSteps = 300;
constexpr int kMeasuredSteps = 3000;

// A step of the large park's simulation with a given crowd. The aim is 0.5 ms at 1,200 visitors, at most linear growth
// with the crowd and a 99th percentile under 4 ms.
void WorldStep(benchmark::State& state) {
  const int visitors = static_cast<int>(state.range(0));
  BarePark& park = OpenBarePark();
  park.Fill(visitors);
  for (int i = 0; i < kWarmUpSteps; ++i) park.Step(visitors);
  {
    IterationTimer timer(state);
    for (auto _ : state) timer.Time([&] { park.Step(visitors); });
  }
  CountVisitors(state);
}

BENCHMARK(WorldStep)
    ->Arg(300)
    ->Arg(600)
    ->Arg(kMostVisitors)
    ->Iterations(kMeasuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the large park's save, from its bytes to a park ready to step. The aim is 300 ms.
void Load(benchmark::State& state) {
  BarePark& park = OpenBarePark();
  park.Fill(kMostVisitors);
  park.Save();
  const Bytes save = park.StoredSave();
  for (auto _ : state) park.Load(save);
  state.counters["bytes"] = save.Length();
}

BENCHMARK(Load)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merrow
