#pragma once

#include <utility>

#include "framework/base/JRandom.h"
#include "park/util/Merrow.h"

namespace merrow {

// The game's independent sequences. Draws from one never shift another.
enum class RandomStream { Simulation, Screens, Lotteries, Shuffles };

// Restarts every sequence, and decides the seed of every generator made afterwards, so that a run repeats exactly.
void SeedAllRandoms(int seed);

// A source of random numbers, for one thread at a time. Until it is seeded it follows the clock.
template <RandomStream Stream>
class RandomSource {
 public:
  RandomSource() = delete;

  // Not negative.
  static int Rand() { return Generator().NextInt(); }
  // 0 to |n| - 1. For 0 it is 0, and takes no draw.
  static int Rand(int n) { return n == 0 ? 0 : static_cast<int>(std::abs(int64_t{Rand()}) % n); }
  // Both ends included. An empty range, where max is min - 1, gives min.
  static int Rand(int min, int max) {
    const int draw = Rand();
    const int span = max - min + 1;
    return span == 0 ? min : min + Remainder(draw, span);
  }
  static int Rand(std::pair<int, int> range) { return Rand(range.first, range.second); }

  // True `rate` times in a hundred, a thousand and ten thousand. They always draw.
  static bool Hits(int rate) { return Rand(100) < rate; }
  static bool Hits1000(int rate) { return Rand(1000) < rate; }
  static bool Hits10000(int rate) { return Rand(10000) < rate; }
  static int Choose(int rate, int hit, int miss) { return Hits(rate) ? hit : miss; }

  // One element of an Array, a List or a table of constants. Null and empty throw, without drawing.
  template <class Items>
  static typename Items::value_type Pick(const Items& items) {
    if constexpr (requires { items.IsNull(); }) {
      if (items.IsNull()) throw NullReferenceException(u"array is null.");
    }
    if (items.size() == 0) throw InvalidOperationException(u"array length is 0.");
    return items[Rand(static_cast<int>(items.size()))];
  }

  // A fresh draw, fit to seed with later.
  static int64_t GetSeed() { return Generator().NextLong(); }
  // The low 32 bits count.
  static void SetSeed(int64_t seed) { Generator().SetSeed(seed); }

 private:
  static JRandom& Generator() {
    static JRandom random_;
    return random_;
  }
};

// The simulation's source: the map, visitors, staff, spawners and effects.
using Random = RandomSource<RandomStream::Simulation>;

namespace math {
// The source of screens, table rows and the random picks of the collection extensions.
//
// Screens and parts of the simulation draw from this one sequence: the feeling that a facility gives (its emotion
// value), the picks of the collection extensions (the cars that arrive, the floor of a zone that a guest walks to, the
// wish of the hour, the dancers and ornaments of a season's event), the luck of reviews, drafts and rankings, and the
// wording of wishes. So a screen whose animation draws a number, as the news walkers, the fans and the confetti do,
// shifts those later outcomes, and through them what guests do next; a day played with its screens need not repeat
// one played without. The simulation's own Random, and the decoration of editor::Random, are apart from it.
using Random = RandomSource<RandomStream::Screens>;
}  // namespace math

}  // namespace merrow
