#pragma once

#include <functional>

#include "park/rules/BuildMode.h"
#include "park/rules/ChainCut.h"
#include "park/util/EnumData.h"

namespace merrow {

class AttractionComponent;
class ChipData;
class CourseComponent;
class Entity;
class Map;
class World;
class ZoneComponent;

// What a demolition at the cursor would take away, and the demolition itself. Call Aim, then ask.
//
// A path or a tree goes by the area, between two calls of Destroy. A course or a zone's wall loses a piece and is
// closed again. A whole attraction, zone or parade goes only once the player has confirmed it.
class RemovalPlan : public Object {
 public:
  using Cells = List<Location>;
  struct Listener {
    // Asks the player, and may answer in a later frame.
    std::function<void(std::function<void()> onYes)> confirm;
    std::function<void()> onDestructed;
  };

  RemovalPlan(World& world, Listener listener);

  // Finds the target, unless an area is being chosen.
  void Aim(const Location& cursor);
  // A row of the type Dummy when there is no target.
  ChipData& CurrentData() const { return *currentData_; }
  bool IsChoosingArea() const { return mode_ == BuildMode::SelectEndPoint; }
  void CancelArea() { mode_ = BuildMode::Normal; }

  Cells EnumerateSelectedRange() const;
  // The cells that would close the course or the wall again, and whether one of them is free for that.
  const Cells& BuildLocations() const { return cut_.buildLocations_; }
  bool CanRebuildOn(const Location& location) const;
  // It is shown, but not charged.
  int CalcRemovalCost() const;

  bool CanDestroy() const;
  bool CanDestroy(const Location& location) const { return CanDestroy(location, *currentData_); }
  // Does nothing unless CanDestroy.
  void Destroy();

 private:
  // True when the target is an attraction.
  bool FindTarget();
  void PrepareCourseCut();
  void PrepareZoneCut();
  ChainCut Cut(const Cells& outline) const;

  AttractionComponent* AttractionAtCursor() const;
  AttractionComponent* FindAttraction(int chipDataId) const;
  CourseComponent* FindCourse(int chipDataId) const;
  ZoneComponent* FindZone(int chipDataId) const;
  bool TakesEntireZone(const ZoneComponent& zone, const Entity& piece) const;

  Cells EnumerateBuildingRange() const;
  Cells EnumerateZoneRange(int chipDataId) const;
  Cells EnumerateCourseRange(int chipDataId) const;
  Cells EnumerateCourseCutRange() const;
  Cells EnumerateAttractionRange(const AttractionComponent& attraction) const;
  Cells EnumerateParadeCourseAndGateAndGrandstand() const;
  Cells EnumerateOverlayRange() const;

  bool CanDestroy(const Location& location, const ChipData& chipData) const;
  bool CanBuildCourse(const Location& location) const;
  bool CanBuildZone(const Location& location) const;

  // Each answers whether something was removed at once.
  bool ExecuteDestroy();
  bool DestroySelectEndPointMode();
  bool DestroyNormalModeRangeSelect();
  bool DestroyNormalModeRectSelect();
  bool DestroyNormalModeNormalSelect();
  bool DestroyZoneWalls(ZoneComponent& zone);
  bool DestroyEntireZone();
  bool DestroyCourse(bool isDebris);
  bool DestroyParadeCourseAndGateAndGrandstand();
  bool DestroyAttraction(const AttractionComponent& attraction);
  void DestroyFacilityOnPassage(const Cells& cells);
  void DestroyCells(const Cells& cells);
  void RetraceCourse(CourseComponent& course, int height) const;

  // The removal as a dialog's answer; it keeps the plan alive.
  std::function<void()> Deferred(std::function<bool()> removal);
  bool Confirm(std::function<bool()> removal);
  bool ConfirmAttraction(AttractionComponent& attraction);
  bool ConfirmParade();

  World& world_;
  Map& map_;
  Listener listener_;
  ChipData* currentData_;
  BuildMode mode_ = BuildMode::Normal;
  Location startLocation_;
  Location endLocation_;  // The cursor's cell.
  ChainCut cut_;
};

}  // namespace merrow
