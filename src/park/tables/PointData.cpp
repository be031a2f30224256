/*
 * Keeps the balance of one kind of points with its daily and yearly totals, their records and a
 * history by day. Gains flow through AddStock, which feeds either the totals or the daily bonus,
 * and RecordYesterdayDailyTotal packs both into the history. That call must come before the day's
 * totals are cleared.
 */
#include "park/tables/PointData.h"

#include "framework/data/BitUtil.h"
#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

constexpr int kHistoryDays = PointData::HISTORY_YEARS * AppData::SEASON_END;

bool IsRealKind(PointType type) { return type >= PointType::Point1 && type <= PointType::Point4; }

// Only a strictly higher total is a record, so a tie sets none. The flag is raised here but not
// lowered.
void AddToTotal(int value, int& total, int& best, bool& isRecord) {
  total += value;
  if (total <= best) return;
  best = total;
  isRecord = true;
}

// A total of 40000 is kept as 32767, since a plain cast would wrap to a negative number.
int16_t CapToHalf(int value) { return static_cast<int16_t>(std::min(value, INT16_MAX)); }

}  // namespace

void PointData::ReadColumns(StringArrayStream& cells) {
  pointType = cells.GetEnum<PointType>();
  flag = cells.GetInt();
}

PointData* PointData::GetPointDataByType(PointType type) {
  if (!IsRealKind(type)) throw ArgumentException(Concat(Ordinal(type), u" is unkown PointType."));
  return &Data::Point[Ordinal(type)];
}

int PointData::GetSebFrameByType(PointType type) {
  constexpr int kUnknownFrame = 4;
  return IsRealKind(type) ? Ordinal(type) - 1 : kUnknownFrame;
}

// The reward sheet's frame is one above the point sheet's for the same kind.
int PointData::GetRewardSebFrameByType(PointType type) {
  constexpr int kUnknownFrame = 6;
  return IsRealKind(type) ? Ordinal(type) : kUnknownFrame;
}

void PointData::AddStock(int value, bool includeTotal) {
  Stock = std::max(Stock + value, 0);
  // Losses do not lower the totals, so those count gross gains.
  if (value <= 0) return;
  if (includeTotal) {
    AddToTotal(value, DailyTotal, BestDailyTotal, IsDailyRecord);
    AddToTotal(value, YearlyTotal, BestYearlyTotal, IsYearlyRecord);
  } else {
    DailyBonusTotal += value;
  }
}

void PointData::SubStock(int value) { Stock = std::max(Stock - value, 0); }

void PointData::RecordYesterdayDailyTotal() {
  const AppData& app = AppData::GetInstance();
  // In year 2 at season 0 this is the last day of year 1. In year 0 at season 0 it is -1, and
  // nothing is recorded.
  const int yesterday = app.GetYear() * AppData::SEASON_END + app.GetSeason() - 1;
  if (yesterday < 0) return;
  // After HISTORY_YEARS the ring wraps and the oldest day is overwritten.
  History[yesterday % kHistoryDays] = BitUtil::Join(CapToHalf(DailyTotal), CapToHalf(DailyBonusTotal));
}

void PointData::NewGame() {
  // Days not yet recorded hold -1, which two non-negative halves cannot produce.
  History = Array<int>(kHistoryDays, -1);
  // Row 0 has no starting points; row n takes entry n - 1.
  Stock = id > 0 ? Define::INIT_POINTS[id - 1] : 0;
}

void PointData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, Stock);
  StreamUtil::WriteInt(stream, DailyTotal);
  StreamUtil::WriteInt(stream, BestDailyTotal);
  StreamUtil::WriteInt(stream, YearlyTotal);
  StreamUtil::WriteInt(stream, BestYearlyTotal);
  StreamUtil::WriteBoolean(stream, IsDailyRecord);
  StreamUtil::WriteBoolean(stream, IsYearlyRecord);
  StreamUtil::WriteInt(stream, DailyBonusTotal);
  StreamUtil::WriteArray(stream, History);
}

void PointData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  Stock = StreamUtil::ReadInt(stream);
  DailyTotal = StreamUtil::ReadInt(stream);
  BestDailyTotal = StreamUtil::ReadInt(stream);
  YearlyTotal = StreamUtil::ReadInt(stream);
  BestYearlyTotal = StreamUtil::ReadInt(stream);
  IsDailyRecord = StreamUtil::ReadBoolean(stream);
  IsYearlyRecord = StreamUtil::ReadBoolean(stream);
  DailyBonusTotal = StreamUtil::ReadInt(stream);
  History = StreamUtil::ReadArray<Array<int>>(stream);
}

}  // namespace merrow
