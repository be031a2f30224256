#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// A popularity grade, from F up.
class PopularityRatingData : public BaseData {
 public:
  PopularityRank rank = PopularityRank::MAX_ID;
  int minPopularity = 0;
  int res = 0;
  int hataImgId = 0;                // The flag over an attraction of this grade.
  int happinessRecoveryUpRate = 0;  // Percent.
  int exciteRate = 0;               // The chance in percent, every third frame.

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
