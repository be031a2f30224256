/*
 * Looks up the price tier that a popularity or a number of facilities has reached. Both lookups
 * share one search that is told which requirement to compare.
 */
#include "park/tables/PriceRangeData.h"

#include "park/tables/Data.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

// Needs tiers sorted by the requirement: with 0, 50 and 100, a value of 70 gives the tier of 50.
PriceRangeData* Search(int PriceRangeData::*requirement, int value) {
  PriceRangeData* reached =
      Data::PriceRange.FindLast([&](const PriceRangeData& tier) { return tier.*requirement <= value; });
  return reached ? reached : Data::PriceRange.Find(0);
}

}  // namespace

void PriceRangeData::ReadColumns(StringArrayStream& cells) {
  price = cells.GetInt();
  requiredPopularity = cells.GetInt();
  requiredFacilities = cells.GetInt();
  flag = cells.GetInt();
}

PriceRangeData* PriceRangeData::SearchByPopularity(int popularity) {
  return Search(&PriceRangeData::requiredPopularity, popularity);
}

PriceRangeData* PriceRangeData::SearchByFacilitiesNum(int facilitiesNum) {
  return Search(&PriceRangeData::requiredFacilities, facilitiesNum);
}

}  // namespace merrow
