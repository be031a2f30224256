#pragma once

#include <optional>

#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "park/rules/BuildMode.h"
#include "park/tables/BuildCommandData.h"

namespace merrow {

class AttractionComponent;
class ChipData;
class CourseComponent;
class Map;
class World;
class ZoneComponent;

// The player's proposal to build one kind of chip: the cells that it would take, whether it may have them, what it
// costs, and the building itself. Move the cursor, call UpdateSelections, then ask.
//
// A command build places a whole structure from the chip's list of pieces. Otherwise single pieces are laid, at the
// cursor or over an area, and those of a course or a zone extend the one that stands.
class BuildPlan : public Object {
 public:
  using Arg = BuildCommandData::Arg;
  using Cells = List<Location>;
  struct Selection {
    velmo::Location Location;
    bool CanPlace = false;
  };
  enum class Error { None, Common, Obstacle };

  BuildPlan(World& world, ChipData& chip, bool isCommand);

  ChipData& CurrentChipData() const { return chip_; }
  bool IsCommand() const { return isCommand_; }
  // Once a course or a zone stands, further pieces extend it.
  void StartExtending() { isCommand_ = false; }
  // A tower that stands can only change its height.
  bool IsStandingTower() const;
  // What stands of this chip, or null.
  AttractionComponent* FindAttraction() const;
  CourseComponent* FindCourse() const;
  ZoneComponent* FindZone() const;

  // --- The player's choices
  const Location& Cursor() const { return cursor_; }
  void SetCursor(const Location& cursor) { cursor_ = cursor; }
  // The cursor's cell becomes the first corner of an area.
  void MarkStart() { selectionStartLocation_ = cursor_; }

  BuildMode FirstMode() const;
  BuildMode Mode() const { return mode_; }
  // Also renews the selections.
  void SetMode(BuildMode mode);
  bool IsNormalMode() const { return mode_ == BuildMode::Normal; }
  bool IsSelectStartPointMode() const { return mode_ == BuildMode::SelectStartPoint; }
  bool IsSelectEndPointMode() const { return mode_ == BuildMode::SelectEndPoint; }

  Direction GetDirection() const { return direction_; }
  bool CanRotate() const;
  void Rotate();

  // --- The proposal
  void UpdateSelections();
  const List<Selection>& Selections() const { return selections_; }
  bool AreAllPlaceable() const;
  // Why cells of the latest selections were refused.
  Error GetError() const { return error_; }
  // Outside an area, the cursor is on its bottom-right cell.
  Rect GetSelectedCellRect() const;
  bool CanPlace(const Location& loc) { return CanPlace(chip_, loc, nullptr); }
  bool CanBuild() const;
  Cells EnumerateBuildLocations() const;
  // The structure's pieces, with offsets from the cursor.
  virtual List<Arg> EnumerateBuildCommandArgs() const;

  // --- What the preview shows
  virtual int PreviewSteps(const Arg& piece) const;
  // From the cursor to the bottom-right cell of the attraction.
  virtual Location SidewalkOffset() const { return {}; }
  virtual Location GetMinigateLocation() const;
  // The entrances and exits, planned or standing, that the proposal would leave without a way.
  Cells EnumerateBlockedSidewalks() const;

  // --- Cost and stock
  virtual int CalcBuildCost() const;
  // Only extensions come out of the stock.
  bool NeedToCheckStock() const;
  bool CheckStock(int buildNum) const;
  int CalcRemainingNum(int buildNum) const;
  // The cells of the course or the zone that stands.
  int CurrentSize() const;

  // --- Building. The caller has checked the proposal and paid.
  // The course, if its heights must be levelled before it can be extended.
  CourseComponent* FindCourseToLevel() const;
  virtual void ExecuteBuild(const Cells& buildLocs);

  // --- The height of what stands at the cursor
  bool CanChangeHeight() const;
  bool CanRaise() const;
  bool CanLower() const;
  // Lowering is free.
  int CalcRaiseCost() const;
  void ChangeHeight(bool raising);

 protected:
  World& world_;
  Map& map_;
  ChipData& chip_;
  bool isCommand_;
  Direction direction_ = Direction::Right;

 private:
  struct Ground;

  void UpdateCommandSelections();
  void UpdateRangeSelections();
  void UpdateRectSelections();
  void AddSelections(const Cells& cells);
  void SelectAllBut(const Cells& cells, const Cells& existing);
  void RemoveDuplicateSelections();
  void MarkAllSelections(bool canPlace);

  Ground GroundAt(const Location& loc) const;
  bool CanPlace(const ChipData& chipData, const Location& loc, const Arg* arg);
  bool CanPlaceLowerLayerChip(const ChipData& chipData, const Location& loc);
  bool CanPlaceUpperLayerChip(const ChipData& chipData, const Location& loc, const Arg* arg);
  bool CanPlaceZoneChip(const Location& loc) const;
  bool FreeOrObstacle(bool isFree);

  bool CanPlaceSelection();
  bool CanPlaceArea(const Rect& rect);
  bool CanExtendCourse(const Cells& locs) const;
  bool CanExtendZone(const Cells& locs) const;
  bool IsEightCross(const Cells& locs) const;
  Cells EnumerateEnclosedCells(const Cells& locs, const ZoneComponent& zone) const;
  Location GetPlacableLocation(const Location& loc) const;
  bool ShouldSwapDirection() const;
  bool IsEntranceOrExit(const Arg& arg) const;

  // The course, if each of its cells has a height of its own.
  CourseComponent* FindSlopingCourse() const;
  int ExtensionHeight() const;
  void ChangeCourseLocations(const Cells& buildLocations);
  void AddZoneBlocks(const Cells& buildLocations);

  BuildMode mode_ = BuildMode::Normal;
  Location cursor_;
  Location selectionStartLocation_;
  List<Selection> selections_;
  Error error_ = Error::None;
};

}  // namespace merrow
