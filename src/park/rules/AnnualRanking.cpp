/*
 * Scores the year for the player, pays out the prize for a place and lists the parks in order, all
 * from one points table with a row per ranking and a column per park.
 */
#include "park/rules/AnnualRanking.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/RankingData.h"
#include "park/tables/RewardData.h"
#include "park/tables/RivalData.h"

namespace merrow {

List<RankingResult> HoldAnnualRanking() {
  // Renewing also keeps the save's best overall place.
  const Array<Array<int>> points = RankingData::GetPoints(/*renew=*/true);
  List<RankingResult> results;
  for (RankingData& row : Data::Ranking) {
    const int place = RankingData::GetLatestPrize(row.id);
    // A negative best means that no place is noted yet. Equalling the best, say place 2 again, is
    // no new record.
    const bool isNewRecord = row.myBest < 0 || place < row.myBest;
    if (isNewRecord) row.myBest = place;
    // The player's column follows the rivals' columns: with 5 rivals, ids 0 to 4, it is column 5.
    results.Add({points[row.id][Data::Rival.Length()], place, isNewRecord});
  }
  return results;
}

void AwardRankingPrize(int place, const std::function<void(int money)>& handOver) {
  const RewardData* prize = RewardData::FindByPlace(place);
  if (!prize) return;
  AppData::GetInstance().ExecuteScript(prize->rewardScript1);
  handOver(prize->value);
  AppData::GetInstance().ExecuteScript(prize->rewardScript2);
}

List<RankedPark> ListRankedParks() {
  const Array<Array<int>> points = RankingData::GetPoints(/*renew=*/false);
  List<RankedPark> parks;
  const auto add = [&](const RivalData* rival, int column) {
    RankedPark park{rival, {}};
    for (const Array<int>& row : points) park.points.Add(row[column]);
    parks.Add(std::move(park));
  };
  for (const RivalData& rival : Data::Rival) add(&rival, rival.id);
  add(nullptr, Data::Rival.Length());

  const int overall = points.Length() - 1;
  // Negating sorts the highest points first, and widening beforehand keeps the lowest int from
  // overflowing.
  parks.SortBy([overall](const RankedPark& park) { return -int64_t{park.points[overall]}; });
  return parks;
}

}  // namespace merrow
