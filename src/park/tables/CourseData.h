#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The track of a course ride. The sprite layer of a piece of track tells what kind of piece it is.
class CourseData : public BaseData {
 public:
  static constexpr int kStartGateLayer = 10;
  static constexpr int kGoalGateLayer = 11;

  // Columns
  int chipDataId = 0;
  int res = 0;
  int pillarImgId = 0;  // -1 for a course that stands on no pillars.

  bool HasPillar() const { return pillarImgId != -1; }
  static constexpr bool IsCorner(int sebLayer) { return sebLayer >= 2 && sebLayer <= 5; }
  static constexpr bool IsSlope(int sebLayer) { return sebLayer >= 6 && sebLayer <= 9; }
  static constexpr bool IsStartGate(int sebLayer) { return sebLayer == kStartGateLayer; }
  static constexpr bool IsGoalGate(int sebLayer) { return sebLayer == kGoalGateLayer; }
  static constexpr bool IsGate(int sebLayer) { return IsStartGate(sebLayer) || IsGoalGate(sebLayer); }

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
