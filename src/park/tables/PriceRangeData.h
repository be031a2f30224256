#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A tier of the price ladder. A facility's price and upkeep are percentages of its tier's price.
class PriceRangeData : public BaseData {
 public:
  // Columns
  int price = 0;
  int requiredPopularity = 0;
  int requiredFacilities = 0;  // For the ticket office.

  // The last tier that is reached, or else tier 0.
  static PriceRangeData* SearchByPopularity(int popularity);
  static PriceRangeData* SearchByFacilitiesNum(int facilitiesNum);

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
