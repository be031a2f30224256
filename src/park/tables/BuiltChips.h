#pragma once

#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

namespace merrow {

// What the rows ask about the things that stand in the current park.
class BuiltChips {
 public:
  BuiltChips() = delete;

  // The chip rows of the registered facilities.
  static HashSet<int> Ids();
  static bool Contains(int chipDataId);
  // Over every chip of the map, whether or not it is a facility.
  static bool ContainsType(ChipType type);
};

}  // namespace merrow
