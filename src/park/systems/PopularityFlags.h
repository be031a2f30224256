#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// What a popularity, an upkeep or a price overlooks, to show what a facility is worth on an ordinary day.
enum class PopularityFlags {
  Default = 0,
  IgnoreClosingTime = 1,
  IgnoreWayConnection = 2,
  IgnoreOutOfStock = 4,
  IgnoreConstruction = 8,
};

constexpr PopularityFlags operator|(PopularityFlags a, PopularityFlags b) {
  return PopularityFlags{Ordinal(a) | Ordinal(b)};
}

constexpr bool HasFlag(PopularityFlags flags, PopularityFlags flag) { return (Ordinal(flags) & Ordinal(flag)) != 0; }

}  // namespace merrow
