#include "playtest/Errands.h"

#include <iostream>

#include "Rows.h"
#include "park/components/ChipComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/Building.h"
#include "park/rules/RankUp.h"
#include "park/rules/Research.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/build/SubFormBuildPopupSub.h"
#include "screens/build/SubFormInfraListSub.h"
#include "screens/company/SubFormRankUpInfoSub.h"
#include "screens/park/DevelopState.h"
#include "screens/research/SubFormResearchEventSub.h"
#include "screens/research/SubFormResearchResultSub.h"
#include "screens/staff/RecruitForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// Money kept back for wages and upkeep, so that a build never leaves the park unable to open tomorrow.
constexpr int64_t kReserve = 30'000;
// The most of one kind of action in a morning, so that a rich park still grows a little at a time.
constexpr int kMostResearchesADay = 3;
constexpr int kMostObjectsADay = 4;
// One of each amenity to begin with, and another for each few rides.
constexpr int kRidesForEachAmenity = 3;

template <typename Items, typename Predicate>
bool AllOf(const Items& items, Predicate matches) {
  return !items.Any([&](const auto& item) { return !matches(item); });
}

AppData& Park() { return AppData::GetInstance(); }
Map& TheMap() { return World::Current().GetMap(); }

// Shows a screen above everything, as the screens that call the same rules do.
void Show(const Ref<FormBase>& form) { FormManager::GetInstance().Push(form); }

bool IsType(const Location& cell, bool (ChipData::*test)() const) {
  const Entity* chip = TheMap().GetMapChip(cell);
  return chip && (chip->Require<ChipComponent>().GetChipData().*test)();
}

bool IsLawn(const Location& cell) {
  return TheMap().LotContains(cell) && !TheMap().GetBuilding(cell) && IsType(cell, &ChipData::IsGround);
}

bool IsWild(const Location& cell) { return IsType(cell, &ChipData::IsUndeveloped); }

bool IsPath(const Location& cell) { return !TheMap().GetBuilding(cell) && IsType(cell, &ChipData::IsPassage); }

bool TouchesPath(const Location& cell) {
  return std::ranges::any_of(Direction::Offset::FourWays, [&](const Location& step) { return IsPath(cell + step); });
}

Location Gate() {
  const Map::EntityList entrances = TheMap().EnumerateChipEntitiesByType(ChipType::EntranceFloor);
  return entrances.IsEmpty() ? Location(0, 0) : entrances.First()->Require<ChipComponent>().GetLocation();
}

// The cells of the lot, nearest the gate first.
List<Location> LotCellsByDistance() {
  const Map& map = TheMap();
  const Location gate = Gate();
  List<Location> cells;
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      if (map.LotContains(Location(x, y))) cells.Add(Location(x, y));
    }
  }
  cells.SortBy([&](const Location& cell) { return LocationUtil::CalcManhattanDistance(cell, gate); });
  return cells;
}

// --- Building, through the same proposal that the build screen makes

ChipData& PathChip() { return Data::Chip[Rows::Chip::kSandstonePath]; }

// Lays path on a lawn cell, at the path's price.
bool LayPath(const Location& cell) {
  const auto plan = New<BuildPlan>(World::Current(), PathChip(), false);
  plan->SetCursor(cell);
  plan->UpdateSelections();
  return CanSpend(plan->CalcBuildCost()) && BuildProposal(Park(), *plan, /*tellPlayer=*/false) == BuildAnswer::Built;
}

// A whole structure, as near the gate as it fits on lawn, with a ring of path round it that joins the paths that
// stand. The ring is paid for too, so it is counted before anything is built.
bool BuildStructure(ChipData& chip) {
  const auto plan = New<BuildPlan>(World::Current(), chip, true);
  plan->SetCursor(kShapeProbe);
  plan->UpdateSelections();
  if (plan->Selections().IsEmpty()) return false;
  const Rect shape = SelectionBounds(plan->Selections());
  const int pathCost = PathChip().CalcBuildCost();

  for (const Location& cursor : LotCellsByDistance()) {
    const Rect plot = PlotAt(shape, cursor);
    const List<Location> inside = LocationUtil::EnumerateLocationsInRect(plot);
    if (!AllOf(inside, IsLawn)) continue;
    const List<Location> ring = LocationUtil::EnumerateLocationsOnOutline(
        Rect(plot.X - 1, plot.Y - 1, plot.Width + 2, plot.Height + 2));
    // Wild land may border it: the ring is paved where there is lawn, and that joins the paths that stand.
    if (!AllOf(ring, [](const Location& cell) { return IsLawn(cell) || IsPath(cell) || IsWild(cell); })) continue;
    if (!ring.Any(IsPath)) continue;
    plan->SetCursor(cursor);
    plan->UpdateSelections();
    if (!plan->CanBuild()) continue;
    const int newPaths = static_cast<int>(std::ranges::count_if(ring, IsLawn));
    if (!CanSpend(plan->CalcBuildCost() + int64_t{newPaths} * pathCost) ||
        BuildProposal(Park(), *plan, /*tellPlayer=*/false) != BuildAnswer::Built)
      return false;
    for (const Location& cell : ring) {
      if (IsLawn(cell)) LayPath(cell);
    }
    Note("built", chip.Name());
    return true;
  }
  Note("found no room for", chip.Name());
  return false;
}

// A stall, a bench or a bin stands on path. It gets a bay of its own beside a path that stands, nearest the gate, so
// that it is in nobody's way; the bay is paid for with it.
bool BuildObject(ChipData& chip, ChipGroupCategory category) {
  const int pathCost = PathChip().CalcBuildCost();
  if (!CanSpend(chip.CalcBuildCost() + int64_t{chip.sizeWidth} * chip.sizeHeight * pathCost)) return false;
  for (const Location& anchor : LotCellsByDistance()) {
    const List<Location> bay =
        LocationUtil::EnumerateLocationsInRect(Location(anchor.Xi - chip.sizeWidth + 1, anchor.Yi - chip.sizeHeight + 1),
                                               chip.GetSize());
    if (!AllOf(bay, IsLawn) || !bay.Any(TouchesPath)) continue;
    for (const Location& cell : bay) LayPath(cell);
    if (CheckObject(Park(), TheMap(), category, chip, anchor) != BuildAnswer::Built ||
        PlaceObject(Park(), TheMap(), chip, anchor, Direction::Right, /*tellPlayer=*/false) != BuildAnswer::Built)
      return false;
    Note("placed", chip.Name());
    return true;
  }
  return false;
}

FacilityData& FacilityOf(const ResearchData& research) { return Data::Facility[research.facilityId]; }
ChipData& ChipOf(const FacilityData& facility) { return Data::Chip[facility.chipDataId]; }

bool IsStanding(const FacilityData& facility) { return facility.IsExist(); }

int StandingRides() {
  int rides = 0;
  for (const ResearchData& research : Data::Research) {
    if (research.tabCategory != TabCategory::Facility && IsStanding(FacilityOf(research))) ++rides;
  }
  return rides;
}

// --- The morning's errands

// As the player does on the rank screen, once the association has set the goals and all of them are met: its button
// earns the star.
bool RankUp(Player& player) {
  const int rank = Park().GetRank();
  if (rank >= kTopRank || S::Int(SAVEI_RANK_PRESENTED) <= rank) return false;
  const List<RankGoal> goals = MeasureRankGoals(Data::Rank[rank]);
  if (!AllOf(goals, [](const RankGoal& goal) { return goal.isMet; })) return false;
  Show(New<SubFormRankUpInfoSub>());
  player.Settle();
  if (Park().GetRank() <= rank) return false;
  Note("ranked up to " + std::to_string(Park().GetRank()));
  return true;
}

// As the build list does when a locked row is chosen and its points are there.
void UnlockFacilities(Player& player) {
  AppData& park = Park();
  for (ResearchData& research : Data::Research) {
    if (!FacilityOf(research).isFound() || research.isUnlocked()) continue;
    const auto conditions = research.EnumerateReleaseConditions();
    if (!AllOf(conditions, [&](const auto& condition) { return park.CheckPoint(condition.PointType, condition.Cost); }))
      continue;
    for (const auto& condition : conditions) {
      if (condition.Cost > 0) park.SubPoint(condition.PointType, condition.Cost);
    }
    Note("unlocked", FacilityOf(research).Name());
    Show(New<SubFormBuildPopupSub>(research.facilityId));
    research.Unlock();
    player.Settle();
  }
}

// As the research list does with the first subject that the points pay for.
bool ResearchOnce(Player& player) {
  for (ResearchData& research : Data::Research) {
    const FacilityData& facility = FacilityOf(research);
    if (!facility.IsUnlocked() || !facility.CanResearchNow()) continue;
    for (const SubjectEntry& entry : ListSubjects(facility)) {
      if (!entry.enable_ || !CanPayCosts(ResearchCosts(research, *entry.data_))) continue;
      const SubjectData& subject = *entry.data_;
      Data::Power[subject.powerId].new_ = false;
      research.SubjectId = subject.id;
      const bool isPowerUp = StartResearch(research, subject, /*useTicket=*/false);
      Note(isPowerUp ? "researched, with a star," : "researched", facility.Name());
      Show(New<SubFormResearchResultSub>(research.id, subject.id, isPowerUp));
      if (TotalResearchCost(research, subject) > 0)
        Show(New<SubFormResearchEventSub>(research.facilityId, subject.id, isPowerUp));
      research.SubjectId = -1;
      player.Settle();
      return true;
    }
  }
  return false;
}

// Rides and zones first, one of each kind, then the pieces in stock.
void Build() {
  AppData& park = Park();
  for (const ResearchData& research : Data::Research) {
    const FacilityData& facility = FacilityOf(research);
    ChipData& chip = ChipOf(facility);
    const bool isStructure = research.tabCategory != TabCategory::Facility && !chip.IsSimpleBuildCommand();
    if (!isStructure || !facility.IsUnlocked() || IsStanding(facility) || !park.CanFacilityBuild(facility.id))
      continue;
    BuildStructure(chip);
  }
  // As the Place button on a path offers them. While every cast house has its cast, another house comes first.
  int objects = 0;
  const ChipGroupData& amenities = Data::ChipGroup[Rows::ChipGroup::kAmenities];
  List<int> chipIds;
  for (const int chipId : amenities.chipIds) chipIds.Add(chipId);
  const bool wantsHouse = CountVacantStaffHouses() == 0;
  chipIds.SortBy([&](int chipId) { return wantsHouse && Data::Chip[chipId].type == ChipType::StaffHouse ? 0 : 1; });
  for (const int chipId : chipIds) {
    ChipData& chip = Data::Chip[chipId];
    const FacilityData* facility = chip.GetFacilityData();
    const bool isInHand = facility && facility->isFound() && chip.Stock() - chip.BuildNum() >= 1;
    const bool isWanted = chip.BuildNum() <= StandingRides() / kRidesForEachAmenity ||
                          (wantsHouse && chip.type == ChipType::StaffHouse);
    if (isInHand && isWanted && objects < kMostObjectsADay && BuildObject(chip, amenities.category)) ++objects;
  }
}

// As the land screen does: a worker clears the wild cells of one plot beside what the guests can reach. A cell
// that a worker is already on its way to stays wild until it gets there, so those are remembered in `promised`.
bool Develop(HashSet<Location>& promised) {
  AppData& park = Park();
  Map& map = TheMap();
  if (park.GetRemainingWorkersNum() < 1) return false;
  const auto isWild = [&](const Location& cell) { return map.ExistsMapChipOrBuilding(ChipType::Undeveloped, cell); };
  HashSet<Location> reached;
  for (const Location& cell : LocationUtil::EnumerateFloodFillRange(Gate(), map.Width(), map.Height(), isWild))
    reached.Add(cell);
  const bool canDigRock = S::WorkerEquipment() != Ordinal(WorkerComponent::Equipment::Rammer);
  const auto canClear = [&](const Location& cell) {
    const Entity* land = map.LotContains(cell) ? map.GetMapChip(ChipType::Undeveloped, cell) : nullptr;
    return land && !promised.Contains(cell) && (Map::RowOf(*land).id != Define::UNDEVELOPED_ROCK_DATA_ID || canDigRock);
  };
  const int rate = Define::CONSTRUCTION_RANGE_RATES[S::WorkerEquipment()];
  const Size plot(rate * DevelopState::DevelopmentSize.Width / 100, rate * DevelopState::DevelopmentSize.Height / 100);

  // A whole plot of wild land, nearest the gate, leaves room for a ride; a scrap is cleared only when none is left.
  List<Location> best;
  for (const Location& corner : LotCellsByDistance()) {
    const List<Location> cells = LocationUtil::EnumerateLocationsInRect(corner, plot);
    const List<Location> range = cells.Where(canClear);
    if (range.Count() <= best.Count()) continue;
    const bool isReachable = cells.Any([&](const Location& cell) {
      return std::ranges::any_of(Direction::Offset::FourWays,
                                 [&](const Location& step) { return reached.Contains(cell + step); });
    });
    if (!isReachable) continue;
    best = range;
    if (best.Count() == cells.Count()) break;
  }
  if (best.IsEmpty()) return false;
  for (const Location& cell : best) map.AddTempDynamicChip(Require(map.GetMapChip(ChipType::Undeveloped, cell)));
  World::Current().GetSystem<WorkerSystem>().AddWorker(best);
  for (const Location& cell : best) promised.Add(cell);
  EventManager::Send<DevelopStartedEvent>();
  Note("sent a worker to clear " + std::to_string(best.Count()) + " cells");
  return true;
}

// As the transport list does: orders the first area of each kind on offer that the park can afford.
void OrderAreas(Player& player) {
  for (const SubFormInfraListSub::Item& item : SubFormInfraListSub::GetList()) {
    if (!item.area || !CanSpend(item.BuildCost())) continue;
    if (OrderArea(Park(), *item.area, /*tellPlayer=*/false) != BuildAnswer::Built) continue;
    Note("ordered", item.Name());
    Park().ExecEvent(EventData::ID_CONSTRUCTION_START, nullptr, item.Name());
    player.Settle();
  }
}

// As a cast house does when it is clicked: the advertisement brings applicants later in the day, and the list of houses
// that comes with them is answered by hiring. One advertisement runs at a time.
void Advertise(Player& player) {
  if (GetRecruitWait() >= 0 || RecruitForm::GetRecruitState() != RecruitForm::State::None) return;
  for (const Ref<Entity>& house : ListStaffHouses()) {
    if (StaffOf(*house)) continue;
    Show(New<RecruitForm>(house));
    player.Settle();
    if (GetRecruitWait() >= 0) Note("advertised for cast");
    return;
  }
}

}  // namespace

void Note(const std::string& what, const String& name) {
  std::clog << "bot: year " << Park().GetYear() + 1 << " season " << Park().GetSeason() + 1 << ": " << what << ' '
            << name.ToUtf8() << '\n';
}

bool CanSpend(int64_t cost) { return Park().GetMoney() - cost >= kReserve; }

void Errands::Run() {
  while (RankUp(player_)) {
  }
  UnlockFacilities(player_);
  for (int done = 0; done < kMostResearchesADay && ResearchOnce(player_); ++done) {
  }
  Build();
  OrderAreas(player_);
  while (Develop(promisedLand_)) {
  }
  Advertise(player_);
}

}  // namespace merrow
