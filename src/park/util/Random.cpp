#include "park/util/Random.h"

namespace merrow {

namespace {

template <RandomStream... Streams>
void Reseed(SubtractiveRandom& seeds) {
  (RandomSource<Streams>::SetSeed(seeds.Next()), ...);
}

}  // namespace

void SeedAllRandoms(int seed) {
  SubtractiveRandom seeds(seed);
  Reseed<RandomStream::Simulation, RandomStream::Screens, RandomStream::Lotteries, RandomStream::Shuffles>(seeds);
  // Last, because the first use of a source takes a seed from the run's sequence.
  JRandom::SetRunSeed(seeds.Next());
}

}  // namespace merrow
