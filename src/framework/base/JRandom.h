#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/base/Ref.h"

namespace velmo {

// Knuth's subtractive generator. Values lie in 0..2147483646.
class SubtractiveRandom {
 public:
  // Seeded unpredictably, unless the run has a seed.
  SubtractiveRandom();
  explicit SubtractiveRandom(int seed);

  int Next();

 protected:
  std::array<int, 56> table_{};  // Entry 0 is never drawn.
  int first_ = 0;
  int second_ = 21;
};

// The subtractive generator with its second index started further on.
class Random2018 : public SubtractiveRandom {
 public:
  Random2018() { second_ = kSecondStart; }
  explicit Random2018(int seed) : SubtractiveRandom(seed) { second_ = kSecondStart; }

 private:
  static constexpr int kSecondStart = 31;
};

// Marsaglia's xorshift generator. Values cover the whole int range, negatives included.
class Xorshift128 {
 public:
  Xorshift128();
  explicit Xorshift128(int seed) { SetSeed(seed); }

  void SetSeed(int seed);
  // Four zeros are an ArgumentException.
  void SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW);
  int Next();

 private:
  uint32_t _x = 0;
  uint32_t _y = 0;
  uint32_t _z = 0;
  uint32_t _w = 0;
};

// The source of random numbers. A seed always gives the same sequence.
class JRandom : public Object {
 public:
  enum class Logics { Default = 0, Legacy2018 = 1, Xorshift128 = 2 };

  // While set, every seed given is taken as 0, so that a recorded play repeats.
  static inline bool fix_ = false;

  // Seeded with ClockSeed.
  JRandom() : JRandom(ClockSeed()) {}
  // The low 32 bits count.
  explicit JRandom(int64_t seed);
  void SetSeed(int64_t seed) { *this = JRandom(seed); }

  int NextInt();
  // The remainder of a draw by n; the draw itself for 0.
  int NextInt(int n);
  int64_t NextLong() { return NextInt(); }

  // Which generator answers, in every JRandom.
  static Logics Logic() { return logic_; }
  static void SetLogic(Logics logic) { logic_ = logic; }

  // What to seed with when any seed will do: the time in milliseconds, or the next seed of a seeded run.
  static int64_t ClockSeed();
  // Makes one number decide every ClockSeed and shuffle from here on; nothing goes back to the clock.
  static void SetRunSeed(std::optional<int> seed);

 private:
  static int SeedOf(int64_t seed) { return fix_ ? 0 : static_cast<int>(seed); }

  static inline Logics logic_ = Logics::Default;

  SubtractiveRandom random_;
  Random2018 random2018_;
  velmo::Xorshift128 randomXor_;
};

}  // namespace velmo
