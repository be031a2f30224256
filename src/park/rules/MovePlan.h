#pragma once

#include "park/rules/BuildPlan.h"

namespace merrow {

class Entity;

// The proposal to move an attraction, a course or a zone. It notes the structure as it stands, and is then a command
// build of those pieces; the old structure stays until the build. Without one to pick up, IsCommand is false.
class MovePlan : public BuildPlan {
 public:
  // The pieces keep their places relative to `pickUp`, which the cursor then stands for.
  MovePlan(World& world, ChipData& chip, const Location& pickUp);

  List<Arg> EnumerateBuildCommandArgs() const override;
  int PreviewSteps(const Arg& piece) const override { return piece.StepsNum; }
  Location SidewalkOffset() const override { return sidewalkOffset_; }
  Location GetMinigateLocation() const override;
  int CalcBuildCost() const override;
  // Removes the old structure, and builds it again with its staff, goods and heights.
  void ExecuteBuild(const Cells& buildLocs) override;

 private:
  struct StaffMigration {
    int StaffDataId;
    Location Offset;  // Of the house.
  };
  struct GoodsSetting {
    int GoodsDataId;
    int SlotIndex;
    Location Offset;  // Of the shop; Null for a slot of the zone itself.
  };

  void PickUpZone(const ZoneComponent& zone, const Location& pickUp);
  void PickUpBuilding(const Entity& building, const Location& offset);
  void PickUpCourse(const CourseComponent& course, const Location& pickUp);
  void BackupGoodsSlot(const Entity& shop, const Location& offset);
  bool SharesGoods() const;
  List<Arg> EnumerateEntranceArgs() const;

  void RemoveOldStructure();
  void CreateAttraction(const Location& origin, List<Arg> args) const;
  void RebuildZone(const Location& origin, const List<Arg>& args);
  void RestoreZoneContents(const Location& origin, const List<Arg>& args);
  void RebuildCourse(const Location& origin, const List<Arg>& args);
  void RebuildAttraction(const Location& origin, const List<Arg>& args);

  List<Arg> zoneArgs_;
  List<StaffMigration> staffMigrations_;
  List<GoodsSetting> goodsSettings_;
  List<Arg> courseArgs_;
  Cells courseOffsets_;  // In travel order, with their heights.
  int stepsNum_ = -1;
  Location sidewalkOffset_;
};

}  // namespace merrow
