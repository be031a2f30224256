/*
 * Gathers figures for reports from the shared tables, the current world and the running AppData,
 * keeping nothing between calls. Money comes from the balance records by category, heads from
 * mascot stock and staff houses, and points from a history that is used as a ring. Each function
 * reads the state as it is at the call, so figures taken at different moments need not agree.
 */
#include "park/rules/CompanyReport.h"

#include "framework/data/BitUtil.h"
#include "park/components/CharacterComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ParadeSetting.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/PointData.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// The category of each record type that is reported.
constexpr std::pair<RecordType, int> RecordTypeTable[] = {
    {RecordType::Fee, 0},     {RecordType::Attraction, 1}, {RecordType::Goods, 2},  {RecordType::Construction, 3},
    {RecordType::Destroy, 3}, {RecordType::LaborCost, 4},  {RecordType::Upkeep, 5}, {RecordType::Reward, 6},
    {RecordType::Event, 6},   {RecordType::Unknown, 6},
};

}  // namespace

String CurrentParkName() {
  // The save is tested first, so the name is not read without one; a null name becomes an empty
  // string.
  return AppData::GetInstance().save_ && !S::Text(SAVES_NAME).IsNull() ? S::Text(SAVES_NAME) : String(u"");
}

BalanceSheet BalanceSheet::Of(RecordPeriod period) {
  BalanceSheet sheet;
  for (const auto& [type, category] : RecordTypeTable) {
    // Added, not assigned, because a later type may fall into a category that already holds an
    // amount.
    sheet.lines[category].income += BalanceRecordManager::GetIncome(period, type);
    sheet.lines[category].expense += BalanceRecordManager::GetExpense(period, type);
  }
  return sheet;
}

int64_t BalanceSheet::Total() const {
  int64_t total = 0;
  for (const Line& line : lines) total += line.income - line.expense;
  return total;
}

Headcount CountMascots() {
  Headcount count;
  for (const MascotData& mascot : Data::Mascot) {
    count.heads += mascot.Stock;
    // The comparison adds 1 or 0: stocks of 3, 0 and 2 make 5 heads of 2 kinds.
    count.kinds += mascot.Stock > 0;
  }
  return count;
}

Headcount CountStaff() {
  Headcount count;
  HashSet<int> kinds;
  for (const Ref<Entity>& house : World::Current().GetMap().EnumerateChipEntitiesByType(ChipType::StaffHouse)) {
    const StaffSlotComponent* slot = house->GetComponent<StaffSlotComponent>();
    const CharacterComponent* staff =
        slot && slot->Staff() ? slot->Staff()->GetComponent<CharacterComponent>() : nullptr;
    // Skips houses with no slot, no occupant or no character, and ids outside the character table.
    // Three staff with ids 4, 4 and 7 make 3 heads of 2 kinds.
    if (!staff || staff->CharaDataId() < 0 || staff->CharaDataId() >= Data::Chara.Length()) continue;
    ++count.heads;
    kinds.Add(staff->CharaDataId());
  }
  count.kinds = kinds.Count();
  return count;
}

int MeasureParadeVolume() {
  const Array<int>& lineUp = AppData::GetInstance().GetParadeSetting().ParadeElementDataIds();
  int volume = 0;
  // Walks the table and not the line-up, which is what keeps a repeated element from adding its
  // volume twice.
  for (const ParadeElementData& element : Data::ParadeElement) {
    const BaseData* marcher = element.GetBaseData();
    if (marcher && marcher->isFound() && lineUp.Contains(element.id)) volume += element.volume;
  }
  return volume;
}

// The pointers lead into Data::Mascot and are not owned by the ranking. A `most` of zero or less
// gives an empty list.
List<RankedMascot> RankMascots(int most) {
  List<MascotData*> mascots = Data::Mascot.Where(
      [](const MascotData& mascot) { return mascot.Popularity >= 1 && mascot.Stock >= 1 && mascot.IsMain(); });
  mascots.SortBy([](const MascotData* mascot) { return -mascot->Popularity; });

  List<RankedMascot> ranking;
  for (int i = 0; i < std::min(most, mascots.Count()); ++i) {
    // With popularities 90, 80, 80 and 70, the third copies place 2 from the entry before it, and
    // the fourth takes its own position, 4. The cut at `most` may part equals.
    const bool ties = i > 0 && mascots[i]->Popularity == mascots[i - 1]->Popularity;
    ranking.Add({mascots[i], ties ? ranking[i - 1].place : i + 1});
  }
  return ranking;
}

std::array<int, 4> PointsOfPastDay(int daysBack, bool bonus) {
  constexpr int kSlots = PointData::HISTORY_YEARS * AppData::SEASON_END;
  const AppData& park = AppData::GetInstance();
  const int today = park.GetYear() * AppData::SEASON_END + park.GetSeason();
  // Adding kSlots keeps the remainder from going negative early in the game: with 20 slots, today
  // 3 and 5 days back, -3 becomes slot 17.
  const int slot = (today - 1 - daysBack + kSlots) % kSlots;

  std::array<int, 4> points{};
  for (int kind = 0; kind < std::ssize(points); ++kind) {
    // Relies on the four point types having consecutive ordinals from Point1 on.
    const PointData& row = Require(PointData::GetPointDataByType(PointType{Ordinal(PointType::Point1) + kind}));
    // One history entry packs both figures; `bonus` picks the second.
    const auto [earned, extra] = BitUtil::Split(row.History[slot]);
    points[kind] = bonus ? extra : earned;
  }
  return points;
}

}  // namespace merrow
