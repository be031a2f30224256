/*
 * Decides whether the terms of a script hold, and how far along each one is. A line starts with a
 * condition code, followed by its values; CheckTerm offers the code to Test, ParkAmount,
 * CompletionOf, SelectedAmount and CheckSpecialPower in turn, and an empty optional means that the
 * code belongs to another group or its row is missing. Numeric results pass through Compare, which
 * records value and target in TermProgress. GetTermTarget relies on the same grouping, so a
 * condition's group fixes which value of its line is the target.
 */
#include "framework/data/BitUtil.h"
#include "park/components/ChipComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/NewsData.h"
#include "park/tables/PointData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankData.h"
#include "park/tables/RankingData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/SnsData.h"
#include "park/tables/VipData.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"
#include "park/util/Script.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Condition = ScriptCondition;
// None when the condition is of another kind, or its row is missing.
using Amount = std::optional<int64_t>;

constexpr int kMillisPerHour = 3'600'000;
constexpr int kAllPointTypes = 0;

// --- Reading the rows that a selector names: the one with that id, or all when it is negative

template <class Row, class Value>
Amount OfRow(const DataTable<Row>& table, int id, Value value) {
  // std::invoke lets value be a data member pointer, a member function pointer or a lambda; a bool
  // result is stored as 0 or 1.
  Row* row = table.Find(id);
  return row ? Amount(std::invoke(value, *row)) : std::nullopt;
}

// A missing row adds nothing.
template <class Row, class Value>
int64_t Sum(const DataTable<Row>& table, int selector, Value value) {
  // Since a missing id gives 0 rather than an empty result, it is still compared with the target,
  // and a term asking for 0 can hold.
  if (selector >= 0) return OfRow(table, selector, value).value_or(0);
  int64_t sum = 0;
  for (Row& row : table) sum += std::invoke(value, row);
  return sum;
}

template <class Row, class Value>
Amount OfRowOrSum(const DataTable<Row>& table, int selector, Value value) {
  // Unlike in Sum, a missing id stays empty here, so CheckTerm turns the term down without
  // comparing.
  return selector >= 0 ? OfRow(table, selector, value) : Sum(table, selector, value);
}

// At least 0.
template <class Row, class Value>
int64_t Highest(const DataTable<Row>& table, Value value) {
  int64_t highest = 0;
  for (Row& row : table) highest = std::max<int64_t>(highest, value(row));
  return highest;
}

template <class Row, class Test>
int Count(const DataTable<Row>& table, Test test) {
  return table.CountIf(std::mem_fn(test));
}

template <class Row, class Test>
bool RowIs(const DataTable<Row>& table, int id, Test test) {
  return OfRow(table, id, test).value_or(0) != 0;
}

// --- Amounts

template <class T>
T& System() {
  // Reads the world of the AppData singleton, whichever park object the caller passed down.
  return AppData::GetInstance().GetWorld().GetSystem<T>();
}

Map& ParkMap() { return AppData::GetInstance().GetWorld().GetMap(); }

Amount PointAmount(int selector, int PointData::*amount) {
  // Selector 0 adds up Point1 to Point4 and one of their ordinals picks a single type; a value
  // outside that range is empty rather than 0.
  if (selector < kAllPointTypes || selector > Ordinal(PointType::Point4)) return std::nullopt;
  int64_t sum = 0;
  for (int type = Ordinal(PointType::Point1); type <= Ordinal(PointType::Point4); ++type) {
    if (selector == kAllPointTypes || selector == type)
      sum += Require(PointData::GetPointDataByType(PointType{type})).*amount;
  }
  return sum;
}

// A measure of a facility as it stands on the map, or the largest among those that can be researched.
template <class Measure>
Amount MeasureFacility(int selector, Measure measure) {
  // A facility without a related chip cannot be measured. Asked for by id it gives an empty
  // result; in the search over the research rows it counts as 0 and cannot win.
  const auto ofFacility = [&](int facilityId) -> Amount {
    ChipData* chip = AppData::GetRelatedChipData(facilityId);
    return chip ? Amount(measure(*chip)) : std::nullopt;
  };
  if (selector >= 0) return ofFacility(selector);
  return Highest(Data::Research,
                 [&](const ResearchData& research) { return ofFacility(research.facilityId).value_or(0); });
}

// Of one facility, found or not, or the highest among the found ones.
template <class Value>
Amount OfFacilityOrBestFound(int selector, Value value) {
  // A named facility answers even when unfound, so that its progress can be shown;
  // NamesUnfoundFacility then keeps the term from holding.
  if (selector >= 0) return OfRow(Data::Facility, selector, value);
  return Highest(Data::Facility,
                 [&](const FacilityData& facility) { return facility.isUnfound() ? 0 : value(facility); });
}

// Gives 0 for an unknown id and for a facility whose TotalBuiltCount is 0. Whether the facility
// still stands on the map is not checked.
int64_t BuiltFacilityPopularity(int selector) {
  return Highest(Data::Facility, [&](const FacilityData& facility) {
    return (selector < 0 || facility.id == selector) && facility.TotalBuiltCount > 0 ? facility.Popularity : 0;
  });
}

// The annual event only supplies a season: the result adds up ExecutionNum over the season events
// of that season. A negative id without a row covers all seasons, while any other unknown id is
// empty.
Amount SeasonEventsHeld(int annualEventId) {
  const AnnualEventData* annual = Data::AnnualEvent.Find(annualEventId);
  if (!annual && annualEventId >= 0) return std::nullopt;
  return Sum(Data::SeasonEvent, -1, [&](const SeasonEventData& event) {
    return !annual || event.season == annual->season ? event.ExecutionNum : 0;
  });
}

// Each facility that FacilitySystem enumerates adds at most 1. For ChipGroup the chip's own
// subcategory is ignored and membership in at least one group decides, so a chip listed in three
// groups still adds 1.
int CountBuilt(ChipSubcategory subcategory) {
  int count = 0;
  for (const auto& [chipId, location] : System<FacilitySystem>().EnumerateFacilities()) {
    const auto listsChip = [id = chipId](const ChipGroupData& group) {
      return group.chipIds && group.chipIds.Contains(id);
    };
    count += subcategory == ChipSubcategory::ChipGroup ? Data::ChipGroup.Any(listsChip)
                                                       : Data::Chip[chipId].subcategory == subcategory;
  }
  return count;
}

int64_t CountUses(ChipSubcategory subcategory) {
  return Sum(Data::Chip, -1, [&](const ChipData& chip) {
    const FacilityData* facility = chip.subcategory == subcategory ? chip.GetFacilityData() : nullptr;
    return facility ? facility->TotalUseCount : 0;
  });
}

// Mascots are counted by stock, staff by the StaffHouse entities whose slot holds someone, so a
// staff house standing empty adds nothing. Other categories give 0, not an empty result.
int64_t CountEmployed(CharaCategory category) {
  if (category == CharaCategory::Mascot) return Sum(Data::Mascot, -1, &MascotData::Stock);
  if (category != CharaCategory::Staff) return 0;
  return std::ranges::count_if(ParkMap().PeekChipEntitiesByType(ChipType::StaffHouse), [](const Ref<Entity>& house) {
    const StaffSlotComponent* slot = house->GetComponent<StaffSlotComponent>();
    return slot && slot->Staff();
  });
}

Amount ReviewerPhotoRatio(int charaId) {
  // The selector is a character id, not the reviewer's row id, hence the search.
  ReviewerData* reviewer = Data::Reviewer.FindFirst([&](const ReviewerData& row) { return row.charaId == charaId; });
  return reviewer ? Amount(reviewer->GetPhotoRatio()) : std::nullopt;
}

// The conditions of the form: target, comparison.
Amount ParkAmount(const AppData& park, Condition condition) {
  switch (condition) {
    case Condition::RealYear:
      return AppData::GetRealYear();
    case Condition::RealMonth:
      return AppData::GetRealMonth();
    case Condition::RealDay:
      return AppData::GetRealDay();
    case Condition::Hour:
      return park.GetHour();
    case Condition::PlayHours:
      // Whole hours only: 5,400,000 ms, an hour and a half, give 1.
      return park.GetPlayTimeMillis() / kMillisPerHour;
    case Condition::Year:
      // A saved year of 0 is year 1 to a script.
      return park.GetYear() + 1;
    case Condition::Season:
      return park.GetSeason();
    case Condition::Rank:
      return park.GetRank();
    case Condition::Popularity:
      return park.GetPopularity();
    case Condition::BestPopularity:
      return park.GetBestPopularity();
    case Condition::CurrentCustomers:
      return park.GetCurrentCustomersNum();
    case Condition::TotalCustomers:
      return park.GetTotalCustomersNum();
    case Condition::YearlyCustomers:
      return park.GetYearlyCustomersNum();
    case Condition::BestDailyVisitors:
      return park.GetBestDailyVisitorsNum();
    case Condition::Money:
      return park.GetMoney();
    case Condition::BestDailySales:
      return park.GetBestDailySales();
    case Condition::UnlockedAreas:
      return Count(Data::Area, &AreaData::isUnlocked);
    case Condition::DevelopedCells:
      return S::Int(SAVEI_DEVELOPED_CELLS_NUM);
    case Condition::Zero:
      return 0;
    case Condition::Lap:
      return park.GetLap();
    case Condition::Review:
      return park.GetReview();
    case Condition::WishesStarted:
      return Data::Wish.CountIf([](const WishData& wish) { return wish.IsReleased() || wish.IsCompleted(); });
    case Condition::WishesCompleted:
      return Count(Data::Wish, &WishData::IsCompleted);
    case Condition::AttractionsBuilt:
      return CountBuilt(ChipSubcategory::Attraction);
    case Condition::ParkClosed:
      return ParkSystem::IsClosed();
    case Condition::BestEventResult:
      return S::Int(SAVEI_BEST_EVENT_RESULT);
    case Condition::ReviewsCompleted:
      return Count(Data::Sns, &SnsData::IsCompleted);
    case Condition::Fans:
      return Count(Data::Chara, &CharaData::IsFan);
    case Condition::RankUpTermsMet:
      return RankData::RankUpCount();
    case Condition::LatestRanking:
      return RankingData::GetLatestPrize();
    case Condition::BestRanking:
      return park.GetBestAnnualRankingRank();
    case Condition::BestEntranceFee:
      return S::BestEntranceFee();
    case Condition::RankPresented:
      return S::Int(SAVEI_RANK_PRESENTED);
    case Condition::TreasuresDug:
      return S::Int(SAVEI_TREASURE_DIG_NUM);
    case Condition::Passages:
      return ParkMap().CountChipEntitiesByType(ChipType::Passage);
    case Condition::Trees:
      return ParkMap().CountTreesInLot();
    default:
      return std::nullopt;
  }
}

// The conditions of the form: selector, target, comparison.
Amount SelectedAmount(const AppData& park, Condition condition, int selector) {
  // The selector may be a row id, a point type, a subcategory or a category. A negative one also
  // varies by case: it may add up the table, pick the best row or simply be looked up as an id.
  switch (condition) {
    case Condition::EmotionStock:
      return OfRowOrSum(Data::Emotion, selector, &EmotionData::Stock);
    case Condition::EmotionBestDaily:
      return OfRowOrSum(Data::Emotion, selector, &EmotionData::BestDailyTotal);
    case Condition::PointStock:
      // Unlike in PointsToday, an out-of-range type is compared as 0 here instead of failing the
      // term.
      return PointAmount(selector, &PointData::Stock).value_or(0);
    case Condition::PointsToday:
      return PointAmount(selector, &PointData::DailyTotal);
    case Condition::ReturnsToday:
      return Sum(Data::ReturnReason, selector, &ReturnReasonData::DailyTotal);
    case Condition::MascotStock:
      return Sum(Data::Mascot, selector, &MascotData::Stock);
    case Condition::FacilityBuilt:
      return park.GetFacilityBuiltNum(selector);
    case Condition::FacilityUses:
      return OfRowOrSum(Data::Facility, selector, &FacilityData::TotalUseCount);
    case Condition::PopularityRange:
      return MeasureFacility(selector, [](ChipData& chip) { return PopularitySystem::MeasureRange(chip); });
    case Condition::MaxHeight:
      return MeasureFacility(selector, [](ChipData& chip) { return PopularitySystem::MaxHeight(chip); });
    case Condition::CourseRange:
      return MeasureFacility(selector, [](ChipData& chip) { return System<CourseSystem>().MeasureCourseRange(chip); });
    case Condition::FoundFacilityLevel:
      return OfFacilityOrBestFound(selector, [](const FacilityData& row) { return row.Level; });
    case Condition::FacilitySpecial:
      return OfFacilityOrBestFound(selector,
                                   [](const FacilityData& row) { return row.GetSpecial(SpecialPowerType::Facility); });
    case Condition::FacilityPopularity:
      return BuiltFacilityPopularity(selector);
    case Condition::ZoneBuilt:
      return park.GetZoneBuiltNum(selector);
    case Condition::FacilityLevel:
      // An unknown facility counts as level 0, and an unfound one may satisfy the term, unlike in
      // FoundFacilityLevel.
      return OfRow(Data::Facility, selector, &FacilityData::Level).value_or(0);
    case Condition::ResearchCount:
      return Sum(Data::Research, selector, &ResearchData::ResearchCnt);
    case Condition::SeasonEventHeld:
      return OfRow(Data::SeasonEvent, selector, &SeasonEventData::ExecutionNum);
    case Condition::SeasonEventsHeld:
      return SeasonEventsHeld(selector);
    case Condition::SubcategoryBuilt:
      return CountBuilt(ChipSubcategory{selector});
    case Condition::SubcategoryUses:
      return CountUses(ChipSubcategory{selector});
    case Condition::CharasFound:
      return Data::Chara.CountIf(
          [&](const CharaData& chara) { return Ordinal(chara.category) == selector && chara.isFound(); });
    case Condition::CharasEmployed:
      return CountEmployed(CharaCategory{selector});
    case Condition::MascotLevel:
      return OfRow(Data::Mascot, selector, &MascotData::Level);
    case Condition::VipSuccesses:
      return OfRow(Data::Vip, selector, &VipData::SuccessesNum);
    case Condition::ReviewerPhotos:
      return ReviewerPhotoRatio(selector);
    default:
      return std::nullopt;
  }
}

// Two conditions show an unfound facility's progress, but do not let it count.
bool NamesUnfoundFacility(Condition condition, int selector) {
  const bool needsFound = condition == Condition::FoundFacilityLevel || condition == Condition::FacilitySpecial;
  return needsFound && RowIs(Data::Facility, selector, &FacilityData::isUnfound);
}

// --- Yes or no

bool IsGroupBuilt(const FacilityGroupData& group) {
  // One standing member is enough. The entrance expansion always counts as built, without a look
  // at the map, and ids without a facility row are passed over.
  return group.facilityIds && std::ranges::any_of(group.facilityIds, [](int facilityId) {
           if (facilityId == FacilityData::ID_ENTRANCE_EXPANSION) return true;
           const FacilityData* facility = Data::Facility.Find(facilityId);
           return facility && System<FacilitySystem>().Exists(facility->chipDataId);
         });
}

// These conditions need just one value. An empty result means that the condition is not of this
// kind; a row that RowIs cannot find gives false instead, which ends the search through the
// groups.
std::optional<bool> Test(const AppData& park, Condition condition, int id) {
  switch (condition) {
    case Condition::RealDayOfWeek:
      return id == AppData::EVERYDAY || id == AppData::GetRealDayOfWeek();
    case Condition::EventExecuted:
      return RowIs(Data::Event, id, &EventData::isExecuted);
    case Condition::EventNotExecuted:
      return park.IsFirstExecEvent(id);
    case Condition::MascotFound:
      return RowIs(Data::Mascot, id,
                   [](const MascotData& mascot) { return RowIs(Data::Chara, mascot.charaId, &CharaData::isFound); });
    case Condition::AreaUnlocked:
      // A negative id asks for every area: the unlocked count must equal the row count.
      return id >= 0 ? RowIs(Data::Area, id, &AreaData::isUnlocked)
                     : Count(Data::Area, &AreaData::isUnlocked) == Data::Area.Count();
    case Condition::FacilityFound:
      return RowIs(Data::Facility, id, &FacilityData::isFound);
    case Condition::NewsFound:
      return RowIs(Data::News, id, &NewsData::isFound);
    case Condition::WishCompleted:
      return RowIs(Data::Wish, id, &WishData::IsCompleted);
    case Condition::FlagSet:
      return park.CheckSaveFlag(GameFlag{Bit(id)});
    case Condition::FlagClear:
      return !park.CheckSaveFlag(GameFlag{Bit(id)});
    case Condition::GroupBuilt:
      return RowIs(Data::FacilityGroup, id, IsGroupBuilt);
    default:
      return std::nullopt;
  }
}

// --- Completion

struct Completion {
  int count = 0;
  int total = 0;
};

template <class Row, class Counts, class IsDone>
Completion Tally(const DataTable<Row>& table, Counts counts, IsDone isDone) {
  // Rows that fail counts are left out of both numbers, so count cannot exceed total as long as
  // isDone is a yes or no.
  Completion tally;
  for (const Row& row : table) {
    if (!std::invoke(counts, row)) continue;
    ++tally.total;
    tally.count += std::invoke(isDone, row);
  }
  return tally;
}

// Each main mascot adds PARAM_NUM times the maximum value to the total and its three skills to the
// count, so a partly trained mascot moves the ratio as well.
Completion TallyMascotSkills() {
  Completion tally;
  for (const MascotData& mascot : Data::Mascot) {
    if (!mascot.IsMain()) continue;
    tally.total += MascotData::PARAM_NUM * Define::MAX_MASCOT_PARAMETER_VALUE;
    tally.count += mascot.Greeting() + mascot.Parade() + mascot.Show();
  }
  return tally;
}

bool IsResearchable(const FacilityData& facility) {
  const ResearchData* research = facility.GetResearchData();
  // A negative maxLevel keeps a facility out of the ratio even though it has a research row.
  return research && research->maxLevel >= 0;
}

std::optional<Completion> CompletionOf(Condition condition) {
  switch (condition) {
    case Condition::FanRatio:
      return Tally(Data::Chara, &CharaData::CanBeFan, &CharaData::IsFan);
    case Condition::MaxLevelRatio:
      return Tally(Data::Facility, IsResearchable, &FacilityData::IsMaxLevel);
    case Condition::AreaRatio:
      return Completion{Count(Data::Area, &AreaData::isUnlocked), Data::Area.Count()};
    case Condition::GoodsRatio:
      return Tally(
          Data::Goods, [](const GoodsData& goods) { return goods.Check(GoodsData::FLAG_COMPLETE_TARGET); },
          &GoodsData::isFound);
    case Condition::MascotRatio:
      return TallyMascotSkills();
    default:
      return std::nullopt;
  }
}

// The values are: facility, power, target, comparison.
bool CheckSpecialPower(const ScriptLine& scr, TermProgress& progress) {
  // An unknown power fails the term, but the target is still recorded so that the caller can show
  // it.
  const PowerData* power = Data::Power.Find(scr[2]);
  if (!power) {
    progress.target = scr[3];
    return false;
  }
  int stars = 0;
  for (const ResearchData& research : Data::Research) {
    // Unfound research does not count, even for a facility named by id. A negative facility takes
    // the highest stars among the found ones; with no match stars stays 0 and is still compared.
    if (research.isUnfound() || (scr[1] >= 0 && research.facilityId != scr[1])) continue;
    if (const FacilityData* facility = research.GetFacilityData())
      stars = std::max(stars, facility->GetSpecial(power->type));
    if (scr[1] >= 0) break;
  }
  return AppData::Compare(stars, scr[3], scr[4], progress);
}

}  // namespace

// An unknown or spent event does not hold, nor does one with an empty script.
bool AppData::CheckTerm(int id) const {
  const EventData* event = Data::Event.Find(id);
  return event && !event->IsSpent() && CheckTerm(event->termScript, false);
}

bool AppData::CheckTerm(const ScriptLines& script, bool allowNoTerm) const {
  TermProgress ignored;
  return CheckTermProgress(script, ignored, allowNoTerm);
}

bool AppData::CheckTermProgress(const ScriptLines& script, TermProgress& progress, bool allowNoTerm) const {
  if (script.IsNullOrEmpty()) return allowNoTerm;
  // The check stops at the first line that fails, and each line resets progress. With lines A, B
  // and C where B fails, C is not evaluated and progress describes B; when all hold, it describes
  // C.
  return std::ranges::all_of(script, [&](const ScriptLine& scr) { return CheckTerm(scr, progress); });
}

bool AppData::CheckTerm(const ScriptLine& scr) const {
  TermProgress ignored;
  return CheckTerm(scr, ignored);
}

bool AppData::CheckTerm(const ScriptLine& scr, TermProgress& progress) const {
  // Clears what an earlier line left, since yes-or-no conditions return without filling it in.
  progress = {};
  // Counts the values after the condition code. A group is tried only once the line holds as many
  // values as that group reads: 1 for Test, 2 for park amounts and ratios, 3 with a selector, 4
  // for SpecialPower.
  const int valueCount = scr ? scr.Length() - 1 : 0;
  if (valueCount < 1) return false;
  const Condition condition{scr[0]};
  if (const std::optional<bool> answer = Test(*this, condition, scr[1])) return *answer;

  if (valueCount < 2) return false;
  if (const Amount amount = ParkAmount(*this, condition)) {
    // Money targets are written in units of kMoneyUnit; widening the value first keeps the product
    // from overflowing an int.
    const bool isMoney = condition == Condition::Money || condition == Condition::BestDailySales;
    return Compare(*amount, int64_t{scr[1]} * (isMoney ? AppData::kMoneyUnit : 1), scr[2], progress);
  }
  if (const auto done = CompletionOf(condition)) return CalcCompleteRatio(scr, done->count, done->total, 0, progress);

  if (valueCount < 3) return false;
  if (const Amount amount = SelectedAmount(*this, condition, scr[1])) {
    // Compare runs first so that progress is filled in even when an unfound facility then fails
    // the term.
    return Compare(*amount, scr[2], scr[3], progress) && !NamesUnfoundFacility(condition, scr[1]);
  }
  return valueCount >= 4 && condition == Condition::SpecialPower && CheckSpecialPower(scr, progress);
}

// Runs the same lookups as CheckTerm merely to learn the condition's group. No lengths are
// checked, so the caller must pass a line long enough for its condition. Yes-or-no conditions have
// a target of 1, ratios a percentage, and money stays in script units, not multiplied by
// kMoneyUnit.
int AppData::GetTermTarget(const ScriptLine& scr) const {
  const Condition condition{scr[0]};
  if (Test(*this, condition, scr[1]).has_value()) return 1;
  if (ParkAmount(*this, condition) || CompletionOf(condition)) return scr[1];
  return condition == Condition::SpecialPower ? scr[3] : scr[2];
}

bool AppData::Compare(int64_t value, int64_t target, int comparer, TermProgress& progress) {
  // Recorded whether or not the comparison holds, so a failed term still reports how far it got.
  progress = {value, target};
  return Script::Compare(comparer, value, target);
}

bool AppData::CalcCompleteRatio(const ScriptLine& scr, int num, int denom, int denomDefine, TermProgress& progress) {
  const int total = denomDefine >= 1 ? denomDefine : denom;
  // Rounds down, so 100 is reached only when all is done: 199 of 200 gives 99. The first test also
  // takes a total below 1 as complete, which avoids dividing by 0.
  const int percent = num >= total || total < 1 ? 100 : num * 100 / total;
  const bool holds = Compare(percent, scr[1], scr[2], progress);
  // Must follow Compare, which has just stored the percentage target: that is replaced by num and
  // total packed together, while value stays the percentage. Both have to fit in 16 signed bits.
  // For 30 of 120, value is 25 and target holds 30 and 120.
  progress.target = BitUtil::Join(static_cast<int16_t>(num), static_cast<int16_t>(total));
  return holds;
}

int64_t AppData::GetReview() const {
  // Each emotion adds its stock times its review weight, multiplied in 64 bits so that a large
  // stock does not overflow.
  return Sum(Data::Emotion, -1, [](const EmotionData& emotion) { return int64_t{emotion.Stock} * emotion.review; });
}

}  // namespace merrow
