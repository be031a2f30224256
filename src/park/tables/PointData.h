#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// The park's balance of one kind of points, with its totals, records and history.
class PointData : public BaseData {
 public:
  static constexpr int HISTORY_YEARS = 30;

  // Columns
  PointType pointType = PointType::NONE;

  // The park's state
  int Stock = 0;
  int DailyTotal = 0;
  int BestDailyTotal = 0;
  int YearlyTotal = 0;
  int BestYearlyTotal = 0;
  bool IsDailyRecord = false;
  bool IsYearlyRecord = false;
  int DailyBonusTotal = 0;  // Not part of the totals.
  // A ring with an entry a day: its total in the high half and its bonus in the low half, or -1.
  Array<int> History;

  // Throws for anything but the four real kinds.
  static PointData* GetPointDataByType(PointType type);
  // The kind's frame in the point sheet and in the reward sheet.
  static int GetSebFrameByType(PointType type);
  static int GetRewardSebFrameByType(PointType type);

  // Without `includeTotal`, the points count as a bonus.
  void AddStock(int value, bool includeTotal);
  void SubStock(int value);
  // Called once the clock has moved on to the next day.
  void RecordYesterdayDailyTotal();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
