#include "playtest/SamplePark.h"

#include <atomic>

#include "Rows.h"
#include "framework/data/RecordStore.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/Building.h"
#include "park/rules/ObjectPlacement.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/WallSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/ZoneData.h"
#include "park/util/LocationUtil.h"
#include "park/util/Random.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr Location kGate{96, 57};
// Mornings of upkeep and wages that the sample park keeps in hand.
constexpr int kDaysOfCostsInHand = 3;
// Fewer straight pieces leave no room for a slope on each side of a raised top.
constexpr int kShortestHill = 3;

class Planner {
 public:
  Planner() {
    const MapLot& lot = map_.Lot();
    for (int y = lot.Top(); y <= lot.Bottom(); ++y) {
      for (int x = lot.Left(); x <= lot.Right(); ++x) Survey({x, y});
    }
    cells_.SortBy([](const Location& cell) { return LocationUtil::CalcManhattanDistance(cell, kGate); });
  }

  // As near the gate as it fits, with a path all round it that joins the others.
  bool PlaceRide(ChipData& chip) {
    const auto plan = New<BuildPlan>(world_, chip, true);
    plan->SetCursor(kShapeProbe);
    plan->UpdateSelections();
    const Rect shape = SelectionBounds(plan->Selections());
    for (const Location& cursor : cells_) {
      const Rect plot = PlotAt(shape, cursor);
      const List<Location> inside =
          LocationUtil::EnumerateLocationsInRect(Location(plot.X, plot.Y), Size(plot.Width, plot.Height));
      if (inside.Any([&](const Location& cell) { return !lawn_.Contains(cell); })) continue;
      const auto ring = List<Location>::From(
          LocationUtil::EnumerateLocationsOnOutline(Rect(plot.X - 1, plot.Y - 1, plot.Width + 2, plot.Height + 2)));
      if (ring.Any([&](const Location& cell) { return !lawn_.Contains(cell) && !paved_.Contains(cell); })) continue;
      if (!ring.Any([&](const Location& cell) { return paved_.Contains(cell); })) continue;
      plan->SetCursor(cursor);
      plan->UpdateSelections();
      if (!plan->CanBuild()) continue;

      plan->ExecuteBuild(plan->EnumerateBuildLocations());
      for (const Location& cell : inside) lawn_.Remove(cell);
      for (const Location& cell : ring) Pave(cell);
      FinishWorks();
      if (const ZoneComponent* zone = plan->FindZone()) Furnish(*zone);
      return true;
    }
    return false;
  }

  // On a bay of its own beside a path, so that it is in nobody's way.
  bool PlaceObject(ChipData& chip) {
    for (const Location& anchor : cells_) {
      const Location corner(anchor.Xi - chip.sizeWidth + 1, anchor.Yi - chip.sizeHeight + 1);
      const List<Location> bay = LocationUtil::EnumerateLocationsInRect(corner, chip.GetSize());
      if (bay.Any([&](const Location& cell) { return !lawn_.Contains(cell); })) continue;
      if (!paved_.Contains(Location(anchor.Xi + 1, anchor.Yi))) continue;
      for (const Location& cell : bay) {
        Pave(cell);
        paved_.Remove(cell);
      }
      if (Put(chip, ChipGroupCategory::Facility, anchor)) return true;
    }
    return false;
  }

  void FinishWorks() {
    auto& works = world_.GetSystem<ConstructionSystem>();
    while (!works.Constructions().IsEmpty()) works.Update(0);
  }

 private:
  void Survey(const Location& cell) {
    if (IsType(cell, &ChipData::IsUndeveloped)) Clear(cell);
    if (map_.GetBuilding(cell)) return;
    if (IsType(cell, &ChipData::IsPassage)) paved_.Add(cell);
    if (!IsType(cell, &ChipData::IsGround)) return;
    lawn_.Add(cell);
    cells_.Add(cell);
  }

  // As a worker clears it: the wild cell's fence goes, and the wild land still beside it is fenced off.
  void Clear(const Location& cell) {
    map_.DestroyMapChip(cell);
    auto& walls = world_.GetSystem<WallSystem>();
    walls.RemoveWall(cell);
    walls.AddWallAround(cell);
  }

  bool IsType(const Location& cell, bool (ChipData::*test)() const) const {
    const Entity* chip = map_.GetMapChip(cell);
    return chip && (chip->Require<ChipComponent>().GetChipData().*test)();
  }

  void Pave(const Location& cell) {
    if (!lawn_.Remove(cell)) return;
    map_.BuildSinglepart(Data::Chip[Rows::Chip::kSandstonePath], cell, 0, 0, Map::BuildFlags::SkipConstruction);
    paved_.Add(cell);
  }

  bool Put(ChipData& chip, ChipGroupCategory category, const Location& anchor) {
    if (!CanPlaceObject(map_, category, chip, anchor)) return false;
    Find(chip);
    map_.BuildSinglepart(chip, anchor, 0, Direction::Right, Map::BuildFlags::None);
    return true;
  }

  void Furnish(const ZoneComponent& zone) {
    const ChipGroupData* group = Data::ChipGroup.Find(zone.GetZoneData().chipGroupId);
    if (!group) return;
    // Every other cell stays free to walk on.
    for (const int chipId : group->chipIds) {
      for (const Location& cell : zone.EnumerateLocations()) {
        if (cell.Xi % 2 == 0 && cell.Yi % 2 == 0 && Put(Data::Chip[chipId], group->category, cell)) break;
      }
    }
  }

  static void Find(const ChipData& chip) {
    if (FacilityData* facility = chip.GetFacilityData()) facility->state_ = BaseData::STATE_FOUND;
  }

  World& world_ = World::Current();
  Map& map_ = world_.GetMap();
  List<Location> cells_;  // Nearest the gate first.
  HashSet<Location> lawn_, paved_;
};

// The longest run of straight pieces on a course, as its first index and its length.
std::pair<int, int> LongestStraight(const Map& map, const CourseComponent& course) {
  const auto isStraight = [&](int index) {
    const int layer = map.GetSebLayer(course.ChipDataId(), course.Locations()[index % course.Length()]);
    return layer != -1 && !CourseData::IsCorner(layer) && !CourseData::IsGate(layer);
  };
  std::pair<int, int> best{0, 0};
  // Twice round, so that a run through the ring's first cell counts whole.
  for (int start = 0, length = 0, i = 0; i < 2 * course.Length() && length < course.Length(); ++i) {
    if (!isStraight(i)) {
      start = i + 1;
      length = 0;
      continue;
    }
    if (++length > best.second) best = {start % course.Length(), length};
  }
  return best;
}

// Where a course is raised: the middle of its longest straight, and its first turn. -1 where it has none.
struct CourseHill {
  int chipDataId;
  int top;
  int turn;
};

CourseHill PlanHill(const Map& map, const CourseComponent& course) {
  const auto [start, length] = LongestStraight(map, course);
  const int top = length >= kShortestHill ? (start + length / 2) % course.Length() : -1;
  int turn = -1;
  for (int i = 0; i < course.Length() && turn == -1; ++i) {
    if (CourseData::IsCorner(map.GetSebLayer(course.ChipDataId(), course.Locations()[i]))) turn = i;
  }
  return {course.ChipDataId(), top, turn};
}

// Puts the view over the top of the hill that rose highest, for screenshots.
void LookAtHighestHill(World& world, const List<CourseHill>& hills) {
  const CourseComponent* highest = nullptr;
  int top = -1;
  for (const CourseHill& hill : hills) {
    const CourseComponent* course = world.GetSystem<CourseSystem>().FindByChipDataId(hill.chipDataId);
    if (hill.top == -1 || course->GetChipData().GetAttractionData()->IsChangeAllHeights()) continue;
    if (highest && course->MaxHeight() <= highest->MaxHeight()) continue;
    highest = course;
    top = hill.top;
  }
  if (highest) world.GetCamera().SetCursor(MapChip::ToIsometricViewCenter(highest->Locations()[top]), true);
}

}  // namespace

Rect SelectionBounds(const List<BuildPlan::Selection>& selections) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& [cell, canPlace] : selections) {
    left = std::min(left, cell.Xi);
    right = std::max(right, cell.Xi);
    top = std::min(top, cell.Yi);
    bottom = std::max(bottom, cell.Yi);
  }
  return Rect(left, top, right - left + 1, bottom - top + 1);
}

Rect PlotAt(const Rect& shape, const Location& cursor) {
  return Rect(shape.X + cursor.Xi - kShapeProbe.Xi, shape.Y + cursor.Yi - kShapeProbe.Yi, shape.Width, shape.Height);
}

void StartBarePark(int slot, const String& name, int seed) {
  RecordStore::Setup();
  AppData& park = AppData::GetInstance();
  park.LoadAllResources();
  // Afresh, since the tables hold the texts of the language in which they were read.
  std::atomic<int> loaded = 0;
  Data::Load(RecordStore::ReadRecord(RS_RESOURCE, R::Res::XLS), loaded);
  park.InitSystemSaveData();
  SeedAllRandoms(seed);
  park.NewGame(slot, name);
}

List<int> GrowSamplePark(int mostRides) {
  for (CharaData& chara : Data::Chara) chara.state_ = BaseData::STATE_FOUND;

  List<ChipData*> rides;
  for (ResearchData& research : Data::Research) {
    FacilityData& facility = Data::Facility[research.facilityId];
    ChipData& chip = Data::Chip[facility.chipDataId];
    facility.state_ = BaseData::STATE_FOUND;
    research.Unlock();
    const bool isRide = research.tabCategory != TabCategory::Facility && !chip.IsSimpleBuildCommand();
    if (isRide && AppData::GetInstance().CanFacilityBuild(facility.id) && mostRides-- > 0) rides.Add(&chip);
  }
  // What serves the visitors' needs goes nearest the gate, as a player builds it first. Visitors go on to the nearest
  // ride that they have not been on yet, and so set out from there rather than from the park's far side, where the
  // rides by the gate would never be the nearest.
  rides.SortBy([](const ChipData* chip) { return chip->IsZone() && !chip->IsAttraction() ? 0 : 1; });

  Planner planner;
  List<int> leftOut;
  for (ChipData* chip : rides) {
    if (!planner.PlaceRide(*chip)) leftOut.Add(chip->id);
  }
  for (const ChipGroupData& group : Data::ChipGroup) {
    if (group.category != ChipGroupCategory::Facility) continue;
    for (const int chipId : group.chipIds) {
      if (!planner.PlaceObject(Data::Chip[chipId])) leftOut.Add(chipId);
    }
  }
  planner.FinishWorks();
  return leftOut;
}

void LightUpSamplePark() {
  for (ResearchData& research : Data::Research) {
    const SubjectData* lights = research.GetSubjectByType(SpecialPowerType::Lighting);
    if (!lights) continue;
    // As research earns them: each star announced, so that the park's closing hour follows.
    for (int stars = research.GetSpecial(SpecialPowerType::Lighting); stars < lights->maxStars; ++stars)
      research.AddSpecial(lights->id, 1);
  }
}

void RaiseSampleCourses() {
  World& world = World::Current();
  List<CourseHill> hills;
  for (const CourseComponent* course : world.GetComponents<CourseComponent>()) {
    const AttractionData* attraction = course->GetChipData().GetAttractionData();
    if (course->GetChipData().CanHeightChange() && attraction && !course->IsMinLength())
      hills.Add(PlanHill(world.GetMap(), *course));
  }
  // Each course in turn takes one more raise, so that what the park can pay is shared out: the hill's top, then the
  // turn, then the top again. A course that rises as a whole only takes its first raise.
  for (const int CourseHill::*cell : {&CourseHill::top, &CourseHill::turn, &CourseHill::top}) {
    for (const CourseHill& hill : hills) {
      CourseComponent& course = Require(world.GetSystem<CourseSystem>().FindByChipDataId(hill.chipDataId));
      const bool risesWhole = course.GetChipData().GetAttractionData()->IsChangeAllHeights();
      if (hill.*cell == -1 || (risesWhole && course.IsChangedFromDefaultHeight())) continue;
      const auto plan = New<BuildPlan>(world, course.GetChipData(), false);
      // Heights change at the one cell that the player points at.
      plan->SetMode(BuildMode::SelectStartPoint);
      plan->SetCursor(course.Locations()[hill.*cell]);
      RaiseAtCursor(AppData::GetInstance(), *plan, /*tellPlayer=*/false);
    }
  }
  auto& works = world.GetSystem<ConstructionSystem>();
  while (!works.Constructions().IsEmpty()) works.Update(0);
  LookAtHighestHill(world, hills);
}

void MoveSampleCalendar(int year, int season) {
  S::Int(SAVEI_YEAR) = year;
  S::Int(SAVEI_SEASON) = season;
  EventManager::Send(SeasonChangedEvent{season});
}

void FundSamplePark() {
  World& world = World::Current();
  // Upkeep follows each facility's popularity, which is nothing while the park is shut: the costs are reckoned as the
  // popularity will stand in the opening hours, when they are paid. The park brings it back up to date as it runs.
  for (const FacilityData& facility : Data::Facility) {
    if (facility.IsExist()) Data::Chip[facility.chipDataId].SetRawPopularity(facility.CalcRegularRawPopularity());
  }
  const ParkSystem& park = world.GetSystem<ParkSystem>();
  AppData& money = AppData::GetInstance();
  const int64_t dailyCosts = park.CalcTotalUpkeep() + park.CalcTotalLaborCost();
  const int64_t shortfall = kDaysOfCostsInHand * dailyCosts - money.GetMoney();
  // A grant, not takings: the park's records leave it out.
  if (shortfall > 0) money.AddMoney(shortfall, RecordType::Debug);
}

}  // namespace merrow
