#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class ChipData;

// A themed zone: walls and entrances around a floor. The sprite layer of a zone chip tells which of these it is.
class ZoneData : public BaseData {
 public:
  static constexpr int FLAG_SPECIAL_SEB_LAYER_RULE = 1;
  static constexpr int FLAG_CAN_PLACE_ENTRANCE = 2;
  static constexpr int FLAG_AS_ATTRACTION = 4;
  static constexpr int FLAG_NO_WALL = 8;
  static constexpr int FLAG_HAS_GOAL = 16;

  static constexpr int SEB_LAYER_FLOOR = 12;

  // Columns
  String nameDeprecated;
  int mascotDataId = 0;  // The Chara row of the zone's mascot; -1 for none.
  int mascotHouseId = 0;
  int iconFrame = 0;
  int chipDataId = 0;
  int passageChipDataId = 0;
  int chipGroupId = 0;  // What may be placed inside; -1 for nothing.
  int effectGroupId = 0;
  int initClosingTime = 0;  // -1 closes with the park.
  int initSizeWidth = 0;    // The least size, in cells.
  int initSizeHeight = 0;

  ChipData* GetChipData() const;
  String GetName() const;
  // The Mascot row of a zone's mascot, or -1.
  static int GetMascotId(int zoneId);
  bool IsSpecialSebLayerRule() const { return Check(FLAG_SPECIAL_SEB_LAYER_RULE); }
  bool CanPlaceEntrance(int sebLayer) const;
  bool CanPlaceObj() const;

  static constexpr bool IsFloor(int sebLayer) { return sebLayer == SEB_LAYER_FLOOR; }
  static constexpr bool IsEdge(int sebLayer) { return !IsFloor(sebLayer); }
  static constexpr bool IsEntranceUpOrDownDir(int sebLayer) { return sebLayer == 10 || sebLayer == 13; }
  static constexpr bool IsEntranceRightOrLeftDir(int sebLayer) { return sebLayer == 11 || sebLayer == 14; }
  static constexpr bool IsEntrance(int sebLayer) {
    return IsEntranceUpOrDownDir(sebLayer) || IsEntranceRightOrLeftDir(sebLayer);
  }
  static constexpr bool IsWall(int sebLayer) { return IsEdge(sebLayer) && !IsEntrance(sebLayer); }
  static constexpr bool IsRestaurantCounter(int sebLayer) { return sebLayer == 1; }

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
