/*
 * Keeps one map of returns for each season and answers daily and yearly questions from them. Each
 * return adds one to the current season's map, which is emptied at the hour when a day starts.
 * Daily figures read that one map, while yearly figures add up all of them.
 */
#include "park/world/HeatMapManager.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/ReturnReasonData.h"
#include "park/util/Define.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

HeatMapManager::HeatMapManager() {
  // Makes a slot for every season up front, because DailyHeatMap indexes the list without
  // checking.
  seasonalHeatMaps_.Resize(AppData::SEASON_END);
  AddEvent(&HeatMapManager::OnReturned);
  AddEvent(&HeatMapManager::OnHourChanged);
}

ReturnReasonHeatMap& HeatMapManager::DailyHeatMap() { return seasonalHeatMaps_[AppData::GetInstance().GetSeason()]; }

const ReturnReasonHeatMap& HeatMapManager::DailyHeatMap() const {
  return seasonalHeatMaps_[AppData::GetInstance().GetSeason()];
}

void HeatMapManager::OnReturned(const ReturnedEvent& ev) {
  DailyHeatMap().AddNum(ev.ReturnReasonDataId, ev.Location, 1);
}

void HeatMapManager::OnHourChanged(const HourChangedEvent& ev) {
  if (ev.Hour != Define::DAY_START_HOUR) return;
  // The season must already be that of the new day here, or the counts of the day just ended would
  // be lost.
  DailyHeatMap().Clear();
  Log::Info(u"本日のヒートマップリセット");
}

HeatMapManager::Totals HeatMapManager::EnumerateDailyNumsEachReason(const List<int>& reasonIds) const {
  Totals totals;
  for (const int id : reasonIds) totals.Add({id, DailyHeatMap().TotalNums(id)});
  return totals;
}

HeatMapManager::Totals HeatMapManager::EnumerateYearlyNumsEachReason(const List<int>& reasonIds) const {
  Totals totals;
  for (const int id : reasonIds) {
    int total = 0;
    // Seasons with 3, 0, 2 and 1 returns for a reason give 6.
    for (const ReturnReasonHeatMap& season : seasonalHeatMaps_) total += season.TotalNums(id);
    totals.Add({id, total});
  }
  return totals;
}

HeatMapManager::Totals HeatMapManager::EnumerateYearlyNumsEachAllReason() const {
  List<int> ids;
  // Relies on the row ids running from 0 without gaps.
  for (int id = 0; id < Data::ReturnReason.Length(); ++id) ids.Add(id);
  return EnumerateYearlyNumsEachReason(ids);
}

HeatMap::Pairs HeatMapManager::EnumerateDailyPairs(int returnReasonDataId) const {
  return DailyHeatMap().EnumeratePairs(returnReasonDataId);
}

HeatMap::Pairs HeatMapManager::EnumerateYearlyPairs(int returnReasonDataId) const {
  // Merges through a temporary map, so a cell counted 2 in one season and 3 in another comes out
  // as one pair with 5.
  HeatMap year;
  for (const ReturnReasonHeatMap& season : seasonalHeatMaps_) {
    for (const auto& [cell, count] : season.EnumeratePairs(returnReasonDataId)) year.AddNum(cell, count);
  }
  return year.EnumeratePairs();
}

void HeatMapManager::Clear() {
  for (ReturnReasonHeatMap& season : seasonalHeatMaps_) season.Clear();
}

// Unlike Clear, this removes the slots themselves, so DailyHeatMap must not be called afterwards.
void HeatMapManager::Dispose() {
  seasonalHeatMaps_.Clear();
  RemoveEvents();
}

void HeatMapManager::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, seasonalHeatMaps_); }

void HeatMapManager::Deserialize(InputStream& stream) {
  // Reads into a local list first: if the count is wrong, the exception leaves the present maps as
  // they were.
  auto seasons = StreamUtil2::ReadCounted(stream, StreamUtil2::ReadObject<ReturnReasonHeatMap>);
  if (seasons.Count() != AppData::SEASON_END) throw IOException(u"The heat maps do not cover four seasons.");
  seasonalHeatMaps_ = std::move(seasons);
}

}  // namespace merrow
