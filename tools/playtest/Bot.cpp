#include "playtest/Bot.h"

#include <iostream>

#include "Rows.h"
#include "framework/base/FrameKeeper.h"
#include "framework/text/Language.h"
#include "park/components/ChipComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/MascotDraft.h"
#include "park/rules/ObjectPlacement.h"
#include "park/rules/Programme.h"
#include "park/rules/RankUp.h"
#include "park/rules/Research.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/RecordType.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/ParkStepper.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/AppealData.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/tables/StaffData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/WorkerData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/Map.h"
#include "park/world/World.h"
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
// Screen-free frames between two frames of the real game, which lets it open what it has queued.
constexpr int kFramesBetweenLooks = 30;
// The most of one kind of action in a morning, so that a rich park still grows a little at a time.
constexpr int kMostResearchesADay = 3;
constexpr int kMostObjectsADay = 4;
// One of each amenity to begin with, and another for each few rides.
constexpr int kRidesForEachAmenity = 3;
// A screen that keeps coming back, as a list does after each choice, is left once it has had this many choices.
constexpr int kMostChoicesOnOneScreen = 8;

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

// A whole structure, as near the gate as it fits on lawn, with a ring of path round it that joins the paths that
// stand. The ring is paid for too, so it is counted before anything is built.
bool BuildStructure(ChipData& chip) {
  constexpr Location kProbe{50, 50};
  const auto plan = New<BuildPlan>(World::Current(), chip, true);
  plan->SetCursor(kProbe);
  plan->UpdateSelections();
  if (plan->Selections().IsEmpty()) return false;
  const Rect shape = SelectionBounds(plan->Selections());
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
    if (!World::Current().GetSystem<ConstructionSystem>().StartInfraConstruction(*item.area)) continue;
    Park().PayCost(item.BuildCost(), RecordType::Construction);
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

// --- The draft

// The appeals that the talks offer: the first found of each type.
List<const AppealData*> OfferedAppeals() {
  List<const AppealData*> appeals;
  for (const AppealData& appeal : Data::Appeal) {
    const auto isSameType = [&](const AppealData* other) { return other->type == appeal.type; };
    if (appeal.isFound() && !appeals.Any(isSameType)) appeals.Add(&appeal);
  }
  return appeals;
}

// The favour that an appeal earns before luck.
int AppealFavour(const MascotData& mascot, const AppealData& appeal) {
  return appeal.point * mascot.draftTypeRate[appeal.type] * Define::DRAFT_APPEAL_POINT_RATE / 100;
}

int BestAppealFavour(const MascotData& mascot) {
  int best = 0;
  for (const AppealData* appeal : OfferedAppeals()) best = std::max(best, AppealFavour(mascot, *appeal));
  return best;
}

// The offer to make: the cheapest that, with the best appeal, should win the mascot over for certain, or else the
// most that the park can pay with its reserve intact. -1 when it can pay none.
int ChooseOffer(const MascotData& mascot) {
  constexpr int kCertainFavour = 100;
  const ContractOffers offers = CalcContractOffers(mascot, Park().GetMoney());
  int chosen = -1;
  for (int offer = 0; offer < ContractOffers::kCount; ++offer) {
    if (!CanSpend(offers.amounts[offer])) break;
    chosen = offer;
    const int favour = mascot.draftFriendly + Define::DRAFT_MONEY_POINTS[offer] * offers.discountRate / 100 +
                       BestAppealFavour(mascot);
    if (favour >= kCertainFavour) break;
  }
  return chosen;
}

// The chance of signing the mascot, as far as the park can tell at the nomination: the raffle against its rivals, then
// the talks at the offer that the park would make. 0 when it cannot pay.
double SigningChance(const MascotData& mascot) {
  constexpr double kSecondChanceOfTwo = 0.60, kSecondChanceOfThree = 0.62;
  const int offer = ChooseOffer(mascot);
  if (offer < 0) return 0;
  const int favour = std::clamp(mascot.draftFriendly + Define::DRAFT_MONEY_POINTS[offer] + BestAppealFavour(mascot),
                                0, 100);
  const double refusal = (100 - favour) / 100.0;
  double raffle = 1;
  if (mascot.RivalNum > 0) {
    const int parties = std::clamp(mascot.RivalNum + 1, 2, MascotRaffle::CHARA_NUM);
    const double secondChance = parties == 2 ? kSecondChanceOfTwo : kSecondChanceOfThree;
    raffle = 1.0 / parties + (parties - 1.0) / parties * secondChance;
  }
  return raffle * (1 - refusal * refusal);
}

// Everything that the park has come to know: rides and amenities and those unlocked for building, goods, visitors,
// cast and mascots, events, places that guests come from, powers, shows, parades and menu entries.
int CountDiscoveries() {
  int found = 0;
  const auto countFound = [&](const auto& table) {
    for (const auto& row : table) found += row.isFound() ? 1 : 0;
  };
  countFound(Data::Facility);
  countFound(Data::Goods);
  countFound(Data::Chara);
  countFound(Data::SeasonEvent);
  countFound(Data::Area);
  countFound(Data::Power);
  countFound(Data::Show);
  countFound(Data::Parade);
  countFound(Data::Menu);
  for (const ResearchData& research : Data::Research) found += research.isUnlocked() ? 1 : 0;
  return found;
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

// A screen that wants a choice is not passed by yes, Enter or a tap in the middle. The screens of the draft, the
// season's events and the cast are answered as a player would answer them. On any other, once yes, Enter and a tap
// have had a go, the bot confirms what is chosen, or else tries what is written on the screen, a different text each
// time, but never Back.
bool Bot::Answer(int attempt) {
  constexpr int kUsualAttempts = 4;
  const std::string top = player_.TopFormName();
  if (const void* form = FormManager::GetInstance().GetTopForm().Get(); form != answering_) {
    answering_ = form;
    pagesSeen_.Clear();
    pagesTurned_ = 0;
  }
  if (top == "SubFormConstructionBudgetSub") return attempt % 2 == 0 && ContractCrew();
  using Errand = bool (Bot::*)();
  static const Dictionary<std::string, Errand> kErrands{
      {"SubFormEventListSub", &Bot::PickEvent},
      {"SubFormEventInfoSub", &Bot::HoldEvent},
      {"SubFormMascotInfoSub", &Bot::NominateMascot},
      {"SubFormMascotConfirmationSub", &Bot::ConfirmNomination},
      {"SubFormMascotRaffleSub", &Bot::DrawStraw},
      {"SubFormMascotHaggleSub", &Bot::Haggle},
      {"SubFormRecruitConfirmationSub", &Bot::ConfirmAdvertisement},
      {"SubFormStaffHouseListSub", &Bot::ChooseHouse},
      {"SubFormStaffSelectSub", &Bot::ChooseApplicant},
      {"SubFormStaffCreateSub", &Bot::SpendBonusPoints},
      {"SubFormRankUpInfoSub", &Bot::PressRankUp},
  };
  if (const Errand* errand = kErrands.Find(top)) return (this->*(*errand))();

  int& answered = choicesOn_.GetOrAdd(top);
  if (attempt < kUsualAttempts || attempt % 2 == 1) return false;
  if (++answered > kMostChoicesOnOneScreen) return Leave();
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

const Player::DrawnText* Bot::Drawn(const String& text) const {
  if (text.IsNullOrEmpty()) return nullptr;
  const Player::DrawnText* found = nullptr;
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (drawn.text == text) found = &drawn;
  }
  return found;
}

bool Bot::TapText(const String& text) {
  const Player::DrawnText* drawn = Drawn(text);
  if (drawn) player_.Tap(drawn->x, drawn->y);
  return drawn != nullptr;
}

// Back, by its soft key where the screen shows one.
bool Bot::Leave() {
  if (!TapText(LT(u"戻る"))) player_.Key("escape");
  return true;
}

// A screen may need a second tap before it answers; what the bot did there is told once.
void Bot::NoteOnce(const std::string& what, const String& name) {
  if (std::exchange(notedOn_, answering_) != answering_) Note(what, name);
}

// Counts the bot's own choices on the screen on top; false once it has made too many there.
bool Bot::MayChooseAgain(int most) { return ++choicesOn_.GetOrAdd(player_.TopFormName()) <= most; }

// --- The season's events

// The event on the list that brings the most popularity, of those that have a venue in the park and that the park
// can pay for with its reserve intact.
const SeasonEventData* Bot::BestEventShown() const {
  const SeasonEventData* best = nullptr;
  for (const SeasonEventData& event : Data::SeasonEvent) {
    if (!event.isFound() || !Drawn(event.name) || !CanHoldSeasonEvent(event) || !CanSpend(event.Cost())) continue;
    if (!best || event.popularity > best->popularity) best = &event;
  }
  return best;
}

// The list opens its card for the chosen event; with none to hold, Back leaves it, and its question is answered yes.
bool Bot::PickEvent() {
  const SeasonEventData* event = BestEventShown();
  if (!event || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  return TapText(event->name);
}

bool Bot::HoldEvent() {
  enum ButtonText { kHold };
  const SeasonEventData* event = BestEventShown();
  if (!event || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  if (!TapText(DialogData::Get(DialogData::ButtonEventInfo, kHold))) return false;
  NoteOnce("held", event->name);
  return true;
}

// --- The mascot draft

const MascotData* Bot::ShownCandidate() const {
  for (const MascotData& mascot : Data::Mascot) {
    if (mascot.CanAttendDraft() && Drawn(mascot.Name)) return &mascot;
  }
  return nullptr;
}

// Pages through the candidates once, then turns back to the one most likely to sign and nominates it. With none that
// the park can pay for, it quits the draft.
bool Bot::NominateMascot() {
  constexpr int kMostPages = 2 * DRAFT_MASCOTS_MAX + 2;
  if (!Drawn(LT(u"指名する"))) return false;  // A held mascot's card, or the one that gains points.
  const MascotData* shown = ShownCandidate();
  if (!shown || ++pagesTurned_ > kMostPages) return Leave();
  if (!pagesSeen_.Contains(shown->id)) {
    pagesSeen_.Add(shown->id);
    player_.Key("right");
    return true;
  }
  const MascotData* best = nullptr;
  for (const int id : pagesSeen_) {
    const MascotData& mascot = Data::Mascot[id];
    if (SigningChance(mascot) > 0 && (!best || SigningChance(mascot) > SigningChance(*best))) best = &mascot;
  }
  if (!best) {
    NoteOnce("can pay for none of the mascots in the draft");
    return Leave();
  }
  if (best != shown) {
    player_.Key("right");
    return true;
  }
  nominee_ = shown->id;
  NoteOnce("nominated", shown->Name);
  return TapText(LT(u"指名する"));
}

bool Bot::ConfirmNomination() {
  return TapText(DialogData::Get(DialogData::DialogButtonDraft).Split(u',')[0]);
}

// Any straw: they are all alike.
bool Bot::DrawStraw() {
  for (const String& straw : Define::MASCOT_RAFFLE_NAMES) {
    if (TapText(LT(straw))) return true;
  }
  return false;
}

// The offer of `ChooseOffer`, then the appeal that the mascot likes best. The waits between are tapped through.
bool Bot::Haggle() {
  const MascotData& mascot = Data::Mascot[nominee_];
  if (Drawn(LT(Define::MASCOT_HAGGLE_Q1[0]))) {
    const int offer = std::max(0, ChooseOffer(mascot));
    NoteOnce("offered " + std::to_string(CalcContractOffers(mascot, Park().GetMoney()).amounts[offer]) + " to",
         mascot.Name);
    return TapText(LT(Define::MASCOT_HAGGLE_Q1[offer]));
  }
  const AppealData* best = nullptr;
  for (const AppealData* appeal : OfferedAppeals()) {
    if (Drawn(appeal->buttonText) && (!best || AppealFavour(mascot, *appeal) > AppealFavour(mascot, *best)))
      best = appeal;
  }
  return best && TapText(best->buttonText);
}

// A new mascot's points go one at a time to each act in turn, by the arrow that raises it; OK shows once they are
// spent. The arrow is found from where the act's name is drawn, at the distance that the screen sets between them.
bool Bot::SpendBonusPoints() {
  // In the screen's own pixels: from the top centre of an act's name to its raising arrow, and between two rows.
  constexpr float kArrowDx = 162, kArrowDy = 6, kRowStep = 25;
  constexpr int kLastAct = MascotData::PARAM_NUM - 1;
  if (TapText(u"OK")) return true;
  const Player::DrawnText* first = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[0]));
  const Player::DrawnText* last = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[kLastAct]));
  const Player::DrawnText* act = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[triedChoices_++ % MascotData::PARAM_NUM]));
  if (!first || !last || !act || last->y <= first->y) return false;
  const float scale = (last->y - first->y) / (kRowStep * kLastAct);
  player_.Tap(act->x + kArrowDx * scale, act->y + kArrowDy * scale);
  return true;
}

// --- Cast

bool Bot::ConfirmAdvertisement() { return TapText(LT(u"募集する")); }

// An empty house takes the applicant that the park can best afford; when it can afford none, or every house is
// taken, the list is left.
bool Bot::ChooseHouse() {
  const bool canPayAny = Data::Staff.Any([](const StaffData& staff) { return CanSpend(staff.ContractMoney()); });
  if (CountVacantStaffHouses() == 0 || !canPayAny || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  return TapText(DialogData::Get(DialogData::StaffHouseVacant));
}

bool Bot::ChooseApplicant() {
  const StaffData* chosen = nullptr;
  for (const StaffData& staff : Data::Staff) {
    if (!Drawn(Data::Chara[staff.charaId].Name()) || !CanSpend(staff.ContractMoney())) continue;
    if (!chosen || staff.ContractMoney() > chosen->ContractMoney()) chosen = &staff;
  }
  if (!chosen || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  NoteOnce("chose", Data::Chara[chosen->charaId].Name());
  return TapText(Data::Chara[chosen->charaId].Name());
}

// --- Rank

bool Bot::PressRankUp() {
  enum ButtonText { kRankUpButton };
  if (TapText(DialogData::Get(DialogData::ButtonRankUpInfo, kRankUpButton))) return true;
  return MayChooseAgain(kMostChoicesOnOneScreen) ? false : Leave();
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
  discoveries_ = CountDiscoveries();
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
  Advertise(player_);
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
  const int discoveries = CountDiscoveries();
  *csv_ << day_ << ',' << park.GetYear() << ',' << park.GetSeason() << ',' << park.GetMoney() << ','
        << std::min(today_.moneyLow, park.GetMoney()) << ',' << today_.visitorsPeak << ','
        << park.GetTotalCustomersNum() << ',' << park.GetPopularity() << ',' << park.GetRank() << ','
        << Define::MAX_CUSTOMERS_NUM << ',' << discoveries - std::exchange(discoveries_, discoveries) << std::endl;
}

}  // namespace merrow
