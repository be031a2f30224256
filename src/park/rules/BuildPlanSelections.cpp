/*
 * Turns the cursor, mode and direction into a list of cells, each marked as placeable or not.
 * UpdateSelections rebuilds the list, judges each cell and then lets the verdict on the whole
 * overrule the single ones. CanBuild and the area case of EnumerateBuildLocations only read the
 * stored list, so it is out of date after a cursor move until UpdateSelections runs again. The
 * rest works out the pieces of a structure, turning them where a track demands it, and finds the
 * entrances and exits that would be cut off.
 */
#include "park/components/CourseComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/CellShapes.h"
#include "park/rules/ObjectPlacement.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/util/LocationUtil.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

Rect BuildPlan::GetSelectedCellRect() const {
  if (IsSelectEndPointMode()) return SpanOf(selectionStartLocation_, cursor_);
  if (IsSelectStartPointMode()) return SpanOf(cursor_, cursor_);
  if (chip_.IsSimpleBuildCommand()) return FootprintOf(chip_, cursor_);
  // With a top-left offset of (-1, -2) the rectangle is 2 wide and 3 high. A standing tower takes
  // no new cells, hence the empty one.
  return IsStandingTower() ? Rect(0, 0, 0, 0) : SpanOf(cursor_ + chip_.TopLeftOffset(), cursor_);
}

void BuildPlan::UpdateSelections() {
  // Both must be cleared before any cell is judged, since the checks below add to them.
  error_ = Error::None;
  selections_.Clear();
  if (IsSelectEndPointMode()) {
    if (chip_.IsRangeSelect()) UpdateRangeSelections();
    if (chip_.IsRectSelect()) UpdateRectSelections();
  } else if (IsNormalMode() && isCommand_) {
    UpdateCommandSelections();
  } else {
    AddSelections(LocationUtil::EnumerateLocationsInRect(GetSelectedCellRect()));
  }

  // This comes last because it replaces the verdicts of the cells: a refusal marks them all as
  // refused, and an accepted entrance expansion marks them all as placeable.
  if (!CanPlaceSelection()) {
    MarkAllSelections(false);
  } else if (chip_.IsEntranceExpansion()) {
    MarkAllSelections(true);
  }
}

void BuildPlan::UpdateCommandSelections() {
  for (const Arg& arg : EnumerateBuildCommandArgs()) {
    const ChipData& piece = Data::Chip[arg.ChipDataId];
    for (int row = 0; row < piece.sizeHeight; ++row) {
      for (int column = 0; column < piece.sizeWidth; ++column) {
        // A piece reaches left and up from its offset: one that is 2 wide and 1 high at (5, 5)
        // covers (5, 5) and (4, 5).
        const Location cell = cursor_ + arg.Offset - Location(column, row);
        // The piece goes along so that the span of an overpass or grandstand can be told from its
        // ends.
        selections_.Add({cell, CanPlace(piece, cell, &arg)});
      }
    }
  }
  RemoveDuplicateSelections();
}

// A zone also takes whatever the rectangle and its walls enclose.
void BuildPlan::UpdateRangeSelections() {
  const Cells cells = LocationUtil::EnumerateLocationsInRect(GetSelectedCellRect());
  const ZoneComponent* zone = FindZone();
  if (!zone) return AddSelections(cells);
  // The cells that the zone already has are left out, so they are neither judged nor paid for
  // again.
  SelectAllBut(EnumerateEnclosedCells(cells, *zone), zone->EnumerateLocations());
}

// A course takes the part of the rectangle's outline that lies outside it.
void BuildPlan::UpdateRectSelections() {
  const Cells cells = LocationUtil::EnumerateLocationsOnOutline(GetSelectedCellRect());
  const CourseComponent* course = FindCourse();
  if (!course) return AddSelections(cells);
  const Cells& ground = course->GroundLocations();
  // The outline is traced round old and new cells together, so parts of the rectangle inside the
  // course drop out.
  SelectAllBut(CreateCourseOutlineFinder(map_, chip_, UnionOf(cells, ground)).GetOutline(), ground);
}

void BuildPlan::AddSelections(const Cells& cells) {
  for (const Location& cell : cells) selections_.Add({cell, CanPlace(cell)});
}

// Each cell counts once, though a trace or a fill comes back to its start.
void BuildPlan::SelectAllBut(const Cells& cells, const Cells& existing) {
  auto taken = HashSet<Location>::From(existing);
  selections_.Clear();
  // Add succeeds only for a cell not yet in the set, which drops standing cells and repeats alike:
  // with A standing, the cells B, A, C, B leave B and C.
  AddSelections(cells.Where([&](const Location& cell) { return taken.Add(cell); }));
}

// Of the pieces on one cell the first keeps its place in the list, and any that is refused refuses the cell.
void BuildPlan::RemoveDuplicateSelections() {
  List<Selection> kept;
  for (const Selection& selection : selections_) {
    // Height is ignored, so a raised piece and one on the ground below it share one entry.
    const Location cell = AtHeight(selection.Location, 0);
    const int index = kept.FindIndex([&](const Selection& other) { return AtHeight(other.Location, 0) == cell; });
    if (index < 0) {
      kept.Add(selection);
    } else if (!selection.CanPlace) {
      // A refusal overwrites the entry and a later acceptance does not, so accepted, refused,
      // accepted ends as refused.
      kept[index] = selection;
    }
  }
  selections_ = std::move(kept);
}

void BuildPlan::MarkAllSelections(bool canPlace) {
  for (Selection& selection : selections_) selection.CanPlace = canPlace;
}

bool BuildPlan::AreAllPlaceable() const {
  // An empty list counts as placeable.
  return !selections_.Any([](const Selection& selection) { return !selection.CanPlace; });
}

bool BuildPlan::CanBuild() const {
  if (!IsSelectEndPointMode()) return AreAllPlaceable();
  if (chip_.IsRangeSelect() && (chip_.IsLowerLayer() || chip_.type == ChipType::Tree)) {
    // Such chips are laid on whichever cells accept them, so one is enough.
    return selections_.Any([](const Selection& selection) { return selection.CanPlace; });
  }
  return (chip_.IsRangeSelect() || chip_.IsRectSelect()) && AreAllPlaceable();
}

BuildPlan::Cells BuildPlan::EnumerateBuildLocations() const {
  // The cursor is returned whatever its verdict, so the caller has to ask CanBuild first.
  if (IsNormalMode()) return {cursor_};
  Cells cells;
  if (IsSelectStartPointMode()) return cells;
  for (const Selection& selection : selections_) {
    if (selection.CanPlace) cells.Add(GetPlacableLocation(selection.Location));
  }
  return cells;
}

Location BuildPlan::GetPlacableLocation(const Location& loc) const {
  const CourseData* course = chip_.IsCourse() ? chip_.GetCourseData() : nullptr;
  // A course on pillars is laid at the height that ExtensionHeight gives; other chips keep the
  // height of the cell.
  return course && course->HasPillar() ? AtHeight(loc, ExtensionHeight()) : loc;
}

// The structure

List<BuildPlan::Arg> BuildPlan::EnumerateBuildCommandArgs() const {
  List<Arg> args = chip_.GetBuildCommandArgs(direction_);
  if (!ShouldSwapDirection()) return args;
  for (Arg& arg : args) {
    // The offsets are mirrored across the diagonal, so a piece at (0, -1) moves to (1, 0). Heights
    // and frames stay, and the pieces all face up.
    arg = {arg.ChipDataId, Location(-arg.Offset.Yi, -arg.Offset.Xi, arg.Offset.Hi), arg.SebFrame, Direction::Up};
  }
  return args;
}

// An overpass or a grandstand turns by itself to lie across the track under the cursor.
bool BuildPlan::ShouldSwapDirection() const {
  const Entity* track = nullptr;
  if (chip_.IsOverpass()) {
    track = map_.GetMapChip(ChipCategory::Course, cursor_);
    // A track that cannot be crossed leaves the overpass unturned.
    if (track && !Map::RowOf(*track).CanPlaceOverpass()) return false;
  } else if (chip_.IsParadeGrandstand()) {
    track = map_.GetMapChip(ChipType::Parade, cursor_);
  }
  // Without a track under the cursor, or with one on another sprite layer, the pieces keep their
  // direction.
  return track && track->Require<SpriteComponent>().Layer() == 0;
}

int BuildPlan::PreviewSteps(const Arg& piece) const { return Data::Chip[piece.ChipDataId].GetInitStepsNum(-1); }

Location BuildPlan::GetMinigateLocation() const {
  return AttractionComponent::GetMinigateLocation(chip_, cursor_, direction_);
}

bool BuildPlan::IsEntranceOrExit(const Arg& arg) const {
  const ChipType type = Data::Chip[arg.ChipDataId].type;
  if (type != ChipType::AttractionEntranceSidewalk && type != ChipType::AttractionExitSidewalk) return false;

  // Measured from the sidewalk corner, the two cells lie along the side that the structure faces.
  // Facing right, (0, -1) and (0, 0) qualify; facing down, (-1, 0) and (0, 0) do.
  const Location offset = arg.Offset - SidewalkOffset();
  const auto isLastTwo = [](int value) { return value == -1 || value == 0; };
  if (direction_ == Direction::Right) return offset.Xi == 0 && isLastTwo(offset.Yi);
  if (direction_ == Direction::Down) return isLastTwo(offset.Xi) && offset.Yi == 0;
  return direction_ == Direction::Up && isLastTwo(offset.Xi) && offset.Yi == chip_.TopLeftOffset().Yi;
}

BuildPlan::Cells BuildPlan::EnumerateBlockedSidewalks() const {
  Cells blocked;
  const auto checkNeighbours = [&](const ChipData& piece, const Location& cell) {
    // A piece that can be walked through blocks no one.
    if (Map::IsPassableChip(piece)) return;
    // The right side is not tested, since a sidewalk there would have to face left, and no piece
    // does.
    for (const Direction side : {Direction::Left, Direction::Up, Direction::Down}) {
      if (IsInFrontOfSidewalk(map_, cell, side)) blocked.Add(cell + Direction::Offset::Of(side));
    }
  };
  if (!isCommand_) {
    for (const Location& cell : EnumerateBuildLocations()) checkNeighbours(chip_, cell);
    return blocked;
  }

  const List<Arg> args = EnumerateBuildCommandArgs();
  const auto& attractions = world_.GetSystem<AttractionSystem>();
  for (const Arg& arg : args) {
    if (!chip_.IsAttraction() || !IsEntranceOrExit(arg)) continue;
    const Location cell = cursor_ + arg.Offset;
    // A planned entrance or exit is itself listed when the cell before it, in the direction of the
    // structure, cannot be walked on.
    if (!attractions.IsPassableFrontOfAttractionEntrance(cell + Direction::Offset::Of(direction_))) blocked.Add(cell);
  }
  // The new pieces may also block sidewalks that already stand, so each is tested against its
  // neighbours as well.
  for (const Arg& arg : args) checkNeighbours(Data::Chip[arg.ChipDataId], cursor_ + arg.Offset);
  return blocked;
}

}  // namespace merrow
