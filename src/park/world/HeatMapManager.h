#pragma once

#include "park/world/EventSubscriber.h"
#include "park/world/ReturnReasonHeatMap.h"

namespace merrow {

// Where visitors decided to go home, and why. A day is a season, so the four seasons' maps are the last year.
class HeatMapManager : public Object, public ISerializable, public EventSubscriber {
 public:
  enum class Mode { Daily, Yearly };
  // Pairs of a return-reason id and its total.
  using Totals = List<std::pair<int, int>>;

  HeatMapManager();

  ReturnReasonHeatMap& DailyHeatMap();
  const ReturnReasonHeatMap& DailyHeatMap() const;

  Totals EnumerateDailyNumsEachReason(const List<int>& reasonIds) const;
  Totals EnumerateYearlyNumsEachReason(const List<int>& reasonIds) const;
  Totals EnumerateYearlyNumsEachAllReason() const;
  HeatMap::Pairs EnumerateDailyPairs(int returnReasonDataId) const;
  // One pair a cell, summed over the seasons.
  HeatMap::Pairs EnumerateYearlyPairs(int returnReasonDataId) const;

  void Clear();
  // Drops the maps and stops listening.
  void Dispose();

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void OnReturned(const ReturnedEvent& ev);
  void OnHourChanged(const HourChangedEvent& ev);

  List<ReturnReasonHeatMap> seasonalHeatMaps_;
};

}  // namespace merrow
