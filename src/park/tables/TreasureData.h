#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A buried treasure, which cells of the map name.
class TreasureData : public BaseData {
 public:
  int areaId = 0;
  int res = 0;
  int imgId = 0;
  ScriptLines rewardScript;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
