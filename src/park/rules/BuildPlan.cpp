/*
 * Prices a proposal, carries it out on the map and changes the height of what already stands. The
 * cells to build come from the stored selections, so the mode and cursor must be set and the
 * selections renewed before a price or the build is asked for. A command build hands the map a
 * list of pieces, while other builds lay single pieces and let the standing course or zone take
 * over the new cells. Courses and zones are looked up by chip id at each use, so no pointer to
 * them outlives a call.
 */
#include "park/rules/BuildPlan.h"

#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/CellShapes.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// CanRaise wants fewer than 3 steps and CanLower more than 1, so a fence moves only between 1 and
// 3.
constexpr int kLowestFence = 1, kHighestFence = 3;

}  // namespace

BuildPlan::BuildPlan(World& world, ChipData& chip, bool isCommand)
    : world_(world), map_(world.GetMap()), chip_(chip), isCommand_(isCommand) {}

bool BuildPlan::IsStandingTower() const { return chip_.IsTower() && !isCommand_; }

AttractionComponent* BuildPlan::FindAttraction() const {
  return world_.GetSystem<AttractionSystem>().TryFindByChipDataId(chip_.id);
}

CourseComponent* BuildPlan::FindCourse() const { return world_.GetSystem<CourseSystem>().FindByChipDataId(chip_.id); }

ZoneComponent* BuildPlan::FindZone() const { return world_.GetSystem<ZoneSystem>().TryFindByChipDataId(chip_.id); }

BuildMode BuildPlan::FirstMode() const {
  // A command goes down at once at the cursor. Only single pieces laid over an area begin by
  // choosing a corner.
  return !isCommand_ && (chip_.IsRangeSelect() || chip_.IsRectSelect()) ? BuildMode::SelectStartPoint
                                                                        : BuildMode::Normal;
}

void BuildPlan::SetMode(BuildMode mode) {
  // The mode must change first, because UpdateSelections picks the cells by it.
  mode_ = mode;
  UpdateSelections();
}

bool BuildPlan::CanRotate() const { return isCommand_ && chip_.CanRotate(); }

void BuildPlan::Rotate() {
  // No structure has pieces that face left.
  if (chip_.rotationWay != RotationWay::FourWays) direction_ = NextFacing(chip_.rotationWay, direction_);
}

// Cost and stock

int BuildPlan::CalcBuildCost() const {
  // Outside a command, a chip whose height can change is priced as a raise, not as a new
  // structure.
  if (IsNormalMode())
    return chip_.CanHeightChange() && !isCommand_ ? chip_.CalcHeightRaiseCost() : chip_.CalcBuildCost();

  // Until the end point is being chosen, the price shown is that of one cell.
  int count = 1;
  if (IsSelectEndPointMode()) {
    Cells cells = EnumerateBuildLocations();
    // Cells that already have this passage are not charged: an area of 6 cells with 2 already laid
    // costs 4.
    if (chip_.IsPassage())
      cells.RemoveAll([this](const Location& cell) { return map_.ExistsMapChipOrBuilding(chip_, cell); });
    count = cells.Count();
  }
  // For courses and zones the price is worked out from the whole count; for the rest it is the
  // count times the price of one.
  return chip_.IsCourse() || chip_.IsZone() ? chip_.CalcExtendCost(count) : count * chip_.CalcBuildCost();
}

bool BuildPlan::NeedToCheckStock() const { return !isCommand_ && (chip_.IsCourse() || chip_.IsZone()); }

bool BuildPlan::CheckStock(int buildNum) const {
  // Facility data is required only for extensions, so other chips may do without it.
  return !NeedToCheckStock() || Require(chip_.GetFacilityData()).CheckStock(buildNum);
}

int BuildPlan::CalcRemainingNum(int buildNum) const { return std::max(chip_.Stock() - buildNum, 0); }

int BuildPlan::CurrentSize() const {
  if (const CourseComponent* course = FindCourse()) return course->Length();
  const ZoneComponent* zone = FindZone();
  return zone ? zone->Range() : 0;
}

// Building

CourseComponent* BuildPlan::FindSlopingCourse() const {
  // A course whose cells all change height together is left out here; ExtensionHeight deals with
  // that kind.
  const AttractionData* attraction = chip_.GetAttractionData();
  return chip_.IsCourse() && attraction && !attraction->IsChangeAllHeights() ? FindCourse() : nullptr;
}

CourseComponent* BuildPlan::FindCourseToLevel() const {
  CourseComponent* course = isCommand_ ? nullptr : FindSlopingCourse();
  return course && course->IsChangedFromDefaultHeight() ? course : nullptr;
}

int BuildPlan::ExtensionHeight() const {
  const AttractionData* attraction = chip_.GetAttractionData();
  const CourseComponent* levelCourse = attraction && attraction->IsChangeAllHeights() ? FindCourse() : nullptr;
  // New cells join a course of one common height at the height of its start. In all other cases
  // they go at height 1.
  return levelCourse ? levelCourse->StartLocation().Hi : 1;
}

void BuildPlan::ExecuteBuild(const Cells& buildLocs) {
  if (isCommand_) {
    const List<Arg> args = EnumerateBuildCommandArgs();
    // Only the first location matters, as the pieces carry their own offsets from it. The list is
    // passed by address and lives until this branch returns.
    map_.BuildMultipart(chip_, buildLocs.IsEmpty() ? Location::Null : buildLocs.First(), direction_, &args, false);
    if (FacilityData* facility = chip_.GetFacilityData()) facility->new_ = false;
    return;
  }

  map_.BuildSinglepart(chip_, buildLocs, [&] {
    if (chip_.IsCourse()) {
      ChangeCourseLocations(buildLocs);
    } else if (chip_.IsZone()) {
      AddZoneBlocks(buildLocs);
    }
  });
  // All new cells leave the stock here, while ChangeCourseLocations puts enclosed ones back:
  // laying 8 and enclosing 3 uses up 5.
  if (NeedToCheckStock()) Require(chip_.GetFacilityData()).SubStock(buildLocs.Count());
}

// The course becomes the outline of its old and new cells. Old ones that now lie inside go back into stock.
void BuildPlan::ChangeCourseLocations(const Cells& buildLocations) {
  CourseComponent* course = FindCourse();
  if (!course) return;

  const Cells ground = course->GroundLocations();
  HashSet<Location> cells;
  // New cells are brought down to height 0 so that they match the ground cells of the course.
  for (const Location& cell : buildLocations) cells.Add(AtHeight(cell, 0));
  cells.AddRange(ground);
  // The outline is started from the first ground cell, so the course must have one.
  // CanExtendCourse refuses a course without ground cells.
  Cells outline = CreateCourseOutlineFinder(map_, chip_, ground.First(), cells).GetOutline();

  const Cells inside = ground.Where([&](const Location& cell) { return !outline.Contains(cell); });
  Require(chip_.GetFacilityData()).AddStock(inside.Count());
  for (const Location& cell : inside) map_.Destroy(cell);

  // Heights are set only after the comparison with the ground cells above, which is made at height
  // 0.
  if (chip_.IsUpperLayer()) {
    const int height = ExtensionHeight();
    for (Location& cell : outline) cell.Hi = height;
  }
  course->ChangeLocations(std::move(outline));
}

void BuildPlan::AddZoneBlocks(const Cells& buildLocations) {
  if (ZoneComponent* zone = FindZone()) zone->AddBlocks(buildLocations);
}

// Heights

bool BuildPlan::CanChangeHeight() const {
  if (chip_.CanHeightChange()) {
    // In an area build the height can be changed only while the first corner is being chosen, when
    // the cursor stands for a single cell.
    const bool pointsAtOneCell = !(chip_.IsRangeSelect() || chip_.IsRectSelect()) || IsSelectStartPointMode();
    const CourseComponent* course = FindCourse();
    return pointsAtOneCell && map_.ExistsMapChipOrBuilding(chip_, cursor_) && !(course && course->IsMinLength());
  }
  if (!chip_.CanFenceHeightChange() || !IsSelectStartPointMode()) return false;
  const int layer = map_.GetSebLayer(chip_.id, cursor_);
  // The -1 has to be ruled out before the layer is tested for being a wall.
  return layer != -1 && ZoneData::IsWall(layer);
}

bool BuildPlan::CanRaise() const {
  const AttractionData* attraction = chip_.GetAttractionData();
  // A height-changing chip without attraction data gets 0 as its limit, so a piece with 0 or more
  // steps cannot be raised.
  const int highest = !chip_.CanHeightChange() ? kHighestFence : attraction ? attraction->MaxHeight() : 0;
  return CanChangeHeight() && map_.GetStepsNum(chip_.id, cursor_) < highest;
}

bool BuildPlan::CanLower() const {
  const AttractionData* attraction = chip_.GetAttractionData();
  const int lowest = !chip_.CanHeightChange() ? kLowestFence : attraction ? attraction->MinHeight() : 0;
  return CanChangeHeight() && map_.GetStepsNum(chip_.id, cursor_) > lowest;
}

int BuildPlan::CalcRaiseCost() const {
  const CourseComponent* course = chip_.CanHeightChange() ? FindSlopingCourse() : nullptr;
  // A sloping course pays for each cell that the raise would move: 3 cells cost three raises.
  // Anything else pays for one.
  const int count = course ? course->EnumerateHeightChangeLocations(cursor_, true).Count() : 1;
  return count * chip_.CalcHeightRaiseCost();
}

void BuildPlan::ChangeHeight(bool raising) {
  if (chip_.CanHeightChange() && chip_.IsCourse()) {
    // The course does this itself, since raising one cell may involve others, as CalcRaiseCost
    // also reckons.
    if (CourseComponent* course = FindCourse()) course->ChangeCourseHeight(cursor_, raising);
    return;
  }

  // A tower is looked up among the buildings and a fence among the map chips. Other chips give
  // null, and nothing changes.
  const Entity* piece = chip_.CanHeightChange() && chip_.IsTower() ? map_.GetBuilding(chip_, cursor_)
                        : chip_.CanFenceHeightChange()             ? map_.GetMapChip(chip_, cursor_)
                                                                   : nullptr;
  if (!piece) return;
  auto& component = piece->Require<ChipComponent>();
  raising ? component.Raise(false) : component.Lower(false);
}

}  // namespace merrow
