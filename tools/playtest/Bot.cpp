#include "playtest/Bot.h"

#include <iostream>

#include "Rows.h"
#include "framework/base/FrameKeeper.h"
#include "framework/text/Language.h"
#include "park/components/ChipComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/ObjectPlacement.h"
#include "park/rules/RankUp.h"
#include "park/rules/Research.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/RecordType.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/ParkStepper.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/StaffData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/WorkerData.h"
#include "park/tables/CharaData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/build/SubFormBuildPopupSub.h"
#include "screens/build/SubFormInfraListSub.h"
#include "screens/company/SubFormRankUpEventSub.h"
#include "screens/park/DevelopState.h"
#include "screens/research/SubFormResearchEventSub.h"
#include "screens/research/SubFormResearchResultSub.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// Money kept back for wages and upkeep, so that a build never leaves the park unable to open tomorrow.
constexpr int64_t kReserve = 30'000;
// Screen-free frames between two frames of the real game, which lets it open what it has queued.
constexpr int kFramesBetweenLooks = 30;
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

int Today() { return Park().GetYear() * AppData::SEASON_END + Park().GetSeason(); }

// What the bot did, for whoever wonders why the figures went as they did.
void Note(const std::string& what, const String& name = u"") {
  std::clog << "bot: year " << Park().GetYear() + 1 << " season " << Park().GetSeason() + 1 << ": " << what << ' '
            << name.ToUtf8() << '\n';
}

bool CanSpend(int64_t cost) { return Park().GetMoney() - cost >= kReserve; }

// Whether the park itself is what the player sees, with no screen over it.
bool IsParkOnTop(const Player& player) { return player.TopFormName() == "GameForm"; }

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
  if (!plan->CanBuild() || !CanSpend(plan->CalcBuildCost())) return false;
  Park().PayCost(plan->CalcBuildCost(), RecordType::Construction);
  plan->ExecuteBuild(plan->EnumerateBuildLocations());
  return true;
}

Rect Bounds(const List<BuildPlan::Selection>& selections) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& [cell, canPlace] : selections) {
    left = std::min(left, cell.Xi);
    right = std::max(right, cell.Xi);
    top = std::min(top, cell.Yi);
    bottom = std::max(bottom, cell.Yi);
  }
  return Rect(left, top, right - left + 1, bottom - top + 1);
}

// A whole structure, as near the gate as it fits on lawn, with a ring of path round it that joins the paths that
// stand. The ring is paid for too, so it is counted before anything is built.
bool BuildStructure(ChipData& chip) {
  constexpr Location kProbe{50, 50};
  const auto plan = New<BuildPlan>(World::Current(), chip, true);
  plan->SetCursor(kProbe);
  plan->UpdateSelections();
  if (plan->Selections().IsEmpty()) return false;
  const Rect shape = Bounds(plan->Selections());
  const int pathCost = PathChip().CalcBuildCost();

  for (const Location& cursor : LotCellsByDistance()) {
    const Rect plot(shape.X + cursor.Xi - kProbe.Xi, shape.Y + cursor.Yi - kProbe.Yi, shape.Width, shape.Height);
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
    if (!CanSpend(plan->CalcBuildCost() + int64_t{newPaths} * pathCost)) return false;

    Park().PayCost(plan->CalcBuildCost(), RecordType::Construction);
    plan->ExecuteBuild(plan->EnumerateBuildLocations());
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
    if (!CanPlaceObject(TheMap(), category, chip, anchor)) return false;
    if (!Park().PayCost(chip.CalcBuildCost(), RecordType::Construction)) return false;
    TheMap().BuildSinglepart(chip, anchor, 0, Direction::Right, Map::BuildFlags::ShowEffect);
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

// As the rank screen's button does, once the association has set the goals and all of them are met.
bool RankUp(Player& player) {
  AppData& park = Park();
  const int rank = park.GetRank();
  if (rank >= kTopRank || S::Int(SAVEI_RANK_PRESENTED) <= rank) return false;
  const List<RankGoal> goals = MeasureRankGoals(Data::Rank[rank]);
  if (!AllOf(goals, [](const RankGoal& goal) { return goal.isMet; })) return false;
  Note("ranked up to " + std::to_string(rank + 1));
  Show(New<SubFormRankUpEventSub>(SubFormRankUpEventSub::kCurrentRank));
  RaiseRank();
  player.Settle();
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
  // As the Place button on a path offers them.
  int objects = 0;
  const ChipGroupData& amenities = Data::ChipGroup[Rows::ChipGroup::kAmenities];
  for (const int chipId : amenities.chipIds) {
    ChipData& chip = Data::Chip[chipId];
    const FacilityData* facility = chip.GetFacilityData();
    const bool isInHand = facility && facility->isFound() && chip.Stock() - chip.BuildNum() >= 1;
    const bool isWanted = chip.BuildNum() <= StandingRides() / kRidesForEachAmenity;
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
    if (!World::Current().GetSystem<ConstructionSystem>().StartInfraConstruction(*item.area)) continue;
    Park().PayCost(item.BuildCost(), RecordType::Construction);
    Note("ordered", item.Name());
    Park().ExecEvent(EventData::ID_CONSTRUCTION_START, nullptr, item.Name());
    player.Settle();
  }
}

// As the cast screens do once an advertisement has been answered: the first applicant that the park can afford
// moves into an empty house.
void Hire(Player& player) {
  for (const Ref<Entity>& house : ListStaffHouses()) {
    if (StaffOf(*house)) continue;
    int64_t seed = 0;
    for (const int id : DrawApplicants(seed)) {
      const StaffData& staff = Data::Staff[id];
      if (!CanSpend(staff.ContractMoney()) || !HireStaff(*house, staff)) continue;
      Note("hired", Data::Chara[staff.charaId].Name());
      player.Settle();
      break;
    }
  }
}

// How far the park is with the next rank's goals, as "value/target" for each.
std::string DescribeGoals() {
  const int rank = Park().GetRank();
  if (rank > kTopRank || rank >= Data::Rank.Count()) return "";
  std::string text;
  for (const RankGoal& goal : MeasureRankGoals(Data::Rank[rank])) {
    text += (text.empty() ? "" : " ") + std::to_string(goal.value) + "/" + std::to_string(goal.target);
  }
  return text;
}

}  // namespace

Bot::Bot(Player& player, std::ostream* csv) : player_(player), csv_(csv) {
  if (csv_) *csv_ << kCsvHeader << '\n';
  player_.SetAnswerer([this](int attempt) { return Answer(attempt); });
}

Bot::~Bot() { player_.SetAnswerer(nullptr); }

// A screen that wants a choice is not passed by yes, Enter or a tap in the middle. Once those have had a go, the bot
// confirms what is chosen, or else tries what is written on the screen, a different text each time, but never Back.
bool Bot::Answer(int attempt) {
  constexpr int kUsualAttempts = 4;
  // A screen that keeps coming back, as a list does after each choice, is left once it has had its chances.
  constexpr int kMostChoicesOnOneScreen = 8;
  if (player_.TopFormName() == "SubFormConstructionBudgetSub" && attempt % 2 == 0) return ContractCrew();
  // The list of the season's events is left without holding one; its question is answered yes.
  if (player_.TopFormName() == "SubFormEventListSub" && attempt % 2 == 0) {
    player_.Key("escape");
    return true;
  }
  int& answered = choicesOn_.GetOrAdd(player_.TopFormName());
  if (attempt < kUsualAttempts || attempt % 2 == 1) return false;
  if (++answered > kMostChoicesOnOneScreen) {
    if (player_.Sees(LT(u"戻る"))) {
      player_.Tap(LT(u"戻る"));
    } else {
      player_.Key("escape");
    }
    return true;
  }
  constexpr int kHireLine = 1;
  const List<String> goAheads{LT(u"決定"), LT(u"確認"), DialogData::Get(DialogData::ButtonStaffInfo, kHireLine)};
  List<const Player::DrawnText*> choices;
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (goAheads.Contains(drawn.text)) {
      player_.Tap(drawn.x, drawn.y);
      return true;
    }
    if (drawn.text != LT(u"戻る")) choices.Add(&drawn);
  }
  if (choices.IsEmpty()) return false;
  const Player::DrawnText& choice = *choices[triedChoices_++ % choices.Count()];
  player_.Tap(choice.x, choice.y);
  return true;
}

// The yearly crew contract: the biggest crew that the park can afford clears land fastest. Its row is chosen, and the
// question that follows is answered yes. Short of money, or after a few tries, Back leaves the choice to the screen.
bool Bot::ContractCrew() {
  constexpr int kTries = 6;
  if (player_.Sees(LT(u"はい"))) return false;
  const int level = S::WorkerEquipment();
  const WorkerData* chosen = nullptr;
  for (const WorkerData& plan : Data::Worker) {
    if (plan.cost && level < plan.cost.Length() && CanSpend(plan.cost[level])) chosen = &plan;
  }
  // Counted across the questions and refusals that come between, which start the attempts afresh.
  if (!chosen || ++choicesOn_.GetOrAdd("crew") > kTries) {
    player_.Key("escape");
    return true;
  }
  const String caption = chosen->name.Substring(0, std::max(0, chosen->name.IndexOf(u'<')));
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (drawn.text.IndexOf(caption) != 0) continue;
    player_.Tap(drawn.x, drawn.y);
    return true;
  }
  return false;
}

void Bot::Play(int days) {
  player_.Settle();
  for (int day = 0; day < days; ++day) {
    TakeTurn();
    PassDay();
    WriteDay();
  }
}

void Bot::TakeTurn() {
  player_.Settle();
  choicesOn_.Clear();
  while (RankUp(player_)) {
  }
  UnlockFacilities(player_);
  for (int done = 0; done < kMostResearchesADay && ResearchOnce(player_); ++done) {
  }
  Build();
  OrderAreas(player_);
  while (Develop(promisedLand_)) {
  }
  Hire(player_);
  player_.Settle();
}

bool Bot::StepPark() {
  const int steps = S::Int(SYSSAVEI_GAME_SPEED) == 1 ? 2 : 1;
  bool isStill = true;
  for (int frameCount = 0; frameCount < steps && isStill; ++frameCount) isStill = ParkStepper::Step(frameCount);
  FrameKeeper::Release();
  return isStill;
}

void Bot::PassDay() {
  today_ = {};
  for (const int day = Today(); Today() == day;) {
    if (!IsParkOnTop(player_)) {
      player_.Settle();
      continue;
    }
    for (int frame = 0; frame < kFramesBetweenLooks && IsParkOnTop(player_) && Today() == day; ++frame) {
      if (!StepPark()) break;
      Observe();
    }
    player_.Frames(1);
  }
  player_.Settle();
}

void Bot::Observe() {
  today_.moneyLow = std::min(today_.moneyLow, Park().GetMoney());
  today_.visitorsPeak = std::max(today_.visitorsPeak, Park().GetCurrentCustomersNum());
}

void Bot::WriteDay() {
  ++day_;
  if (Park().GetSeason() == AppData::SEASON_SPRING) Note("the next rank's goals stand at " + DescribeGoals());
  if (!csv_) return;
  const AppData& park = Park();
  *csv_ << day_ << ',' << park.GetYear() << ',' << park.GetSeason() << ',' << park.GetMoney() << ','
        << std::min(today_.moneyLow, park.GetMoney()) << ',' << today_.visitorsPeak << ','
        << park.GetTotalCustomersNum() << ',' << park.GetPopularity() << ',' << park.GetRank() << ','
        << Define::MAX_CUSTOMERS_NUM << std::endl;
}

}  // namespace merrow
