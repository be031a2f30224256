// The park's firsts: which completed building earns which flag, and where the camera goes to show it.
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/MapChip.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

class FirstBuildingsTest : public SiteFixture {
 protected:
  // The first chip of the tables that `wanted` accepts, of a facility that no earlier pick has.
  const ChipData& Pick(const std::function<bool(const ChipData&)>& wanted) {
    for (const ChipData& chip : Data::Chip) {
      const FacilityData* facility = chip.GetFacilityData();
      if (!facility || !wanted(chip) || std::ranges::count(picked_, facility->id)) continue;
      picked_.push_back(facility->id);
      return chip;
    }
    ADD_FAILURE() << "no such chip in the tables";
    return Data::Chip[0];
  }

  void Complete(const ChipData& chip, const Location& cell) {
    EventManager::Send(ConstructionCompletedEvent{chip.id, cell, {}, false});
  }

  bool Flag(GameFlag flag) const { return park.CheckSaveFlag(flag); }

 private:
  std::vector<int> picked_;
};

bool IsRide(const ChipData& chip) { return chip.subcategory == ChipSubcategory::Attraction; }
bool IsCourse(const ChipData& chip) { return IsRide(chip) && chip.category == ChipCategory::Course; }

// A ride is built piece by piece, and its pieces earn one step of the ladder between them: the first ride, then the
// first course, then the first course that climbs. Each flag remembers where it was earned.
TEST_F(FirstBuildingsTest, EachRideClimbsOneStepOfTheLadderHoweverManyPiecesItHas) {
  const ChipData& climbing = Pick([](const ChipData& chip) { return IsCourse(chip) && chip.CanHeightChange(); });
  const ChipData& flat = Pick([](const ChipData& chip) { return IsCourse(chip) && !chip.CanHeightChange(); });
  const int built = climbing.GetFacilityData()->TotalBuiltCount;

  Complete(climbing, At(0, 0));
  Complete(climbing, At(1, 0));
  EXPECT_TRUE(Flag(GameFlag::FirstAttractionCompleted));
  EXPECT_FALSE(Flag(GameFlag::FirstCourseCompleted)) << "a second piece of the same ride earned the next step";
  EXPECT_EQ(park.FlagFacilities_[GameFlag::FirstAttractionCompleted], MapChip::ToIsometricViewCenter(At(0, 0)));
  EXPECT_EQ(climbing.GetFacilityData()->TotalBuiltCount, built + 2);

  // The flat course is the first course, and is no course that climbs.
  Complete(flat, At(3, 0));
  Complete(flat, At(4, 0));
  EXPECT_TRUE(Flag(GameFlag::FirstCourseCompleted));
  EXPECT_FALSE(Flag(GameFlag::FirstHeightCourseCompleted));

  Complete(climbing, At(7, 0));
  EXPECT_TRUE(Flag(GameFlag::FirstHeightCourseCompleted));
  EXPECT_EQ(park.FlagFacilities_[GameFlag::FirstHeightCourseCompleted],
            MapChip::ToIsometricViewCenter(At(7, 0)));
  EXPECT_EQ(park.latestFacilityId_, climbing.GetFacilityData()->id);
}

TEST_F(FirstBuildingsTest, AShopIsNotARideAndAFlagSetAgainKeepsItsLatestPlace) {
  const ChipData& shop = Pick([](const ChipData& chip) {
    return !IsRide(chip) && chip.GetFacilityData()->Check(FacilityData::FLAG_GOODS);
  });
  Complete(shop, At(0, 0));
  EXPECT_TRUE(Flag(GameFlag::FirstShopCompleted));
  EXPECT_FALSE(Flag(GameFlag::FirstAttractionCompleted));

  park.SetSaveFlag(GameFlag::FirstShopCompleted, shop.facilityId, At(4, 2), true);
  EXPECT_EQ(park.FlagFacilities_[GameFlag::FirstShopCompleted], MapChip::ToIsometricViewCenter(At(4, 2)));
}

}  // namespace
}  // namespace merrow
