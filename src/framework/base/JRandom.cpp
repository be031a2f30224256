/*
 * Implements the generators behind JRandom and the optional run seed. JRandom seeds all three
 * generators together, and each draw advances just the one that the shared logic selects. While a
 * run seed is set, a locked generator hands out the seeds that would otherwise come from the
 * clock, so the order in which seeds are requested decides who gets which.
 */
#include "framework/base/JRandom.h"

#include <cstdlib>
#include <mutex>

#include "framework/base/Exception.h"
#include "framework/base/Numeric.h"
#include "platform/Clock.h"

namespace velmo {
namespace {

constexpr int MBIG = INT32_MAX;
constexpr int MSEED = 161803398;
constexpr int kEntries = 55;
constexpr int kSeedStride = 21;
constexpr int kMixLag = 30;
constexpr int kMixPasses = 4;

// The generator's customary starting words; a seed replaces only the first.
constexpr uint32_t kStartY = 362436069;
constexpr uint32_t kStartZ = 521288629;
constexpr uint32_t kStartW = 88675123;

int Subtract(int a, int b) {
  const int difference = a - b;
  // Wraps a negative difference back into range: 3 - 5 becomes 2147483645.
  return difference < 0 ? difference + MBIG : difference;
}

std::mutex runSeedsLock;
std::optional<SubtractiveRandom> runSeeds;

std::optional<int> NextRunSeed() {
  std::lock_guard lock(runSeedsLock);
  return runSeeds ? std::optional(runSeeds->Next()) : std::nullopt;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom()
    : SubtractiveRandom(NextRunSeed().value_or(static_cast<int>(Clock::Current().MonotonicNanos()))) {}

SubtractiveRandom::SubtractiveRandom(int seed) {
  // INT32_MIN has no positive counterpart in an int, so std::abs would overflow on it.
  int previous = MSEED - (seed == INT32_MIN ? MBIG : std::abs(seed));
  table_[kEntries] = previous;
  int next = 1;
  for (int i = 1; i < kEntries; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each entry from 1 to 54
    // exactly once.
    table_[kSeedStride * i % kEntries] = next;
    previous = std::exchange(next, Subtract(previous, next));
  }
  for (int pass = 0; pass < kMixPasses; ++pass) {
    // Mixing is done in place: from i = 25 on, the second operand was already changed in this
    // pass. The order of the loop is therefore part of the sequence.
    for (int i = 1; i <= kEntries; ++i) table_[i] = Subtract(table_[i], table_[1 + (i + kMixLag) % kEntries]);
  }
}

int SubtractiveRandom::Next() {
  // Both indexes run from 1 to 55 and then return to 1, which leaves entry 0 out.
  first_ = first_ % kEntries + 1;
  second_ = second_ % kEntries + 1;
  const int value = Subtract(table_[first_], table_[second_]);
  return table_[first_] = value == MBIG ? MBIG - 1 : value;
}

Xorshift128::Xorshift128() : Xorshift128(static_cast<int>(Clock::Current().MonotonicNanos() / 1'000'000)) {}

// Dropping the sign bit turns -1 into 2147483647. A seed of 0 is accepted because the other three
// words are not zero.
void Xorshift128::SetSeed(int seed) { SetSeed(static_cast<uint32_t>(seed & INT32_MAX), kStartY, kStartZ, kStartW); }

void Xorshift128::SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW) {
  // Checked before anything is assigned, so a rejected seed leaves the state as it was.
  if ((seedX | seedY | seedZ | seedW) == 0) throw ArgumentException(u"A seed of zeros gives nothing but zeros");
  _x = seedX;
  _y = seedY;
  _z = seedZ;
  _w = seedW;
}

int Xorshift128::Next() {
  const uint32_t t = _x ^ (_x << 11);
  _x = _y;
  _y = _z;
  _z = _w;
  _w ^= (_w >> 19) ^ t ^ (t >> 8);
  return static_cast<int>(_w);
}

JRandom::JRandom(int64_t seed) : random_(SeedOf(seed)), random2018_(SeedOf(seed)), randomXor_(SeedOf(seed)) {}

int JRandom::NextInt() {
  switch (logic_) {
    case Logics::Xorshift128:
      return randomXor_.Next();
    case Logics::Legacy2018:
      return random2018_.Next();
    default:
      return random_.Next();
  }
}

// Zero is handled first because it cannot be a divisor.
int JRandom::NextInt(int n) { return n == 0 ? NextInt() : Remainder(NextInt(), n); }

int64_t JRandom::ClockSeed() {
  const std::optional<int> seed = NextRunSeed();
  return seed ? *seed : Clock::Current().NowMillis();
}

void JRandom::SetRunSeed(std::optional<int> seed) {
  std::lock_guard lock(runSeedsLock);
  // The seeded constructor does not ask for a run seed; the default one would try to take this
  // same lock again.
  runSeeds = seed ? std::optional(SubtractiveRandom(*seed)) : std::nullopt;
}

}  // namespace velmo
