#pragma once

#include "park/tables/BalloonData.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// Something that visitors feel, and how often they have felt it in this park.
class EmotionData : public BaseData {
 public:
  static constexpr int FLAG_SEASON = 1;

  // Columns
  String name;
  int iconSebFrame = 0;
  int groupId = 0;
  Array<int> pointRates;  // Percent, for Point1 to Point4.
  int review = 0;         // Its weight in the park's review score.
  int balloonFlag = 0;    // A bit number; below 1 for no balloon.

  // The park's state
  int Stock = 0;
  int DailyTotal = 0;
  int BestDailyTotal = 0;
  int YearlyTotal = 0;

  int GetPointRate(PointType type) const;
  BalloonData::BalloonFlags GetBalloonFlag() const;
  void AddStock(int value);

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
