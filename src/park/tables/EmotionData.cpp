/*
 * Loads an emotion's fixed columns, answers questions about them and keeps the park's running
 * counts. AddStock changes the counts, and Serialize and Deserialize carry them through a save in
 * one shared order.
 */
#include "park/tables/EmotionData.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/BalloonData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void EmotionData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  iconSebFrame = cells.GetInt();
  groupId = cells.GetInt();
  pointRates = cells.GetIntArray();
  review = cells.GetInt();
  balloonFlag = cells.GetInt();
  flag = cells.GetInt();
}

int EmotionData::GetPointRate(PointType type) const {
  if (type < PointType::Point1 || type > PointType::Point4) return 0;
  // Point1 reads the first rate, so the row needs a rate for each type up to Point4.
  return pointRates[Ordinal(type) - Ordinal(PointType::Point1)];
}

BalloonData::BalloonFlags EmotionData::GetBalloonFlag() const {
  // A balloonFlag of 3 gives 8, the bit 1 << 3. The remainder keeps the shift below the 64 bits of
  // the type.
  return BalloonData::BalloonFlags{balloonFlag < 1 ? 0 : int64_t{1} << (balloonFlag % 64)};
}

void EmotionData::AddStock(int value) {
  Stock += value;
  DailyTotal += value;
  YearlyTotal += value;
  // Comes after DailyTotal has changed, so that today's new total counts.
  BestDailyTotal = std::max(BestDailyTotal, DailyTotal);
}

void EmotionData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, Stock);
  StreamUtil::WriteInt(stream, DailyTotal);
  StreamUtil::WriteInt(stream, BestDailyTotal);
  StreamUtil::WriteInt(stream, YearlyTotal);
}

void EmotionData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  Stock = StreamUtil::ReadInt(stream);
  DailyTotal = StreamUtil::ReadInt(stream);
  BestDailyTotal = StreamUtil::ReadInt(stream);
  YearlyTotal = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
