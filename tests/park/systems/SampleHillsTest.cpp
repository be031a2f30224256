#include "park/components/CourseComponent.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/FacilityData.h"
#include "park/util/Define.h"
#include "park/world/Map.h"
#include "playtest/SamplePark.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

class SampleHillsTest : public ParkFixture {};

TEST_F(SampleHillsTest, EveryTrackRisesThroughTheRaiseButtonPaidForAndStaysWhole) {
  GrowSamplePark();
  const int64_t moneyBefore = park.GetMoney();
  RaiseSampleCourses();

  int raised = 0, sloping = 0;
  for (const CourseComponent* course : GetWorld().GetComponents<CourseComponent>()) {
    const ChipData& chip = course->GetChipData();
    const AttractionData* attraction = chip.GetAttractionData();
    if (!chip.CanHeightChange() || !attraction) continue;
    SCOPED_TRACE(chip.id);
    EXPECT_TRUE(course->IsChangedFromDefaultHeight());
    // Vehicles still have a path all the way round.
    EXPECT_FALSE(course->SmoothedPositions().IsEmpty());
    ++raised;
    if (attraction->IsChangeAllHeights()) continue;
    const bool hasSlope = course->Locations().Any([&](const Location& cell) {
      return CourseData::IsSlope(GetWorld().GetMap().GetSebLayer(chip.id, cell));
    });
    EXPECT_TRUE(hasSlope);
    sloping += hasSlope;
  }
  EXPECT_GT(raised, sloping);
  EXPECT_GT(sloping, 0);
  EXPECT_LT(park.GetMoney(), moneyBefore);
  EXPECT_GE(park.GetMoney(), 0);
}

// Visitors go on to the nearest ride that they have not been on yet, so the courses by the gate are ridden only when
// what serves their needs stands near the gate too, and not on the park's far side.
TEST_F(SampleHillsTest, MostCoursesHaveRidersOnTheFirstDay) {
  GrowSamplePark();
  RaiseSampleCourses();
  ParkStepper::RunUntil(17);

  int courses = 0, ridden = 0;
  for (const CourseComponent* course : GetWorld().GetComponents<CourseComponent>()) {
    const ChipData& chip = course->GetChipData();
    if (!chip.IsAttraction()) continue;
    ++courses;
    ridden += chip.GetFacilityData()->TotalUseCount > 0;
  }
  EXPECT_GT(courses, 3);
  EXPECT_GE(ridden * 4, courses * 3) << ridden << " of " << courses;
}

// One of everything costs more each morning than the sums a new park starts with, and raising the tracks spends what
// is left: the money that the sample park is given carries it through its first mornings and into the black.
TEST_F(SampleHillsTest, AFundedSampleParkPaysItsMorningsAndStaysInTheBlack) {
  GrowSamplePark();
  RaiseSampleCourses();
  FundSamplePark();
  const ParkSystem& parkSystem = GetWorld().GetSystem<ParkSystem>();
  const int64_t dailyCosts = parkSystem.CalcTotalUpkeep() + parkSystem.CalcTotalLaborCost();
  ASSERT_GT(dailyCosts, 0);
  EXPECT_GE(park.GetMoney(), 2 * dailyCosts);

  ParkStepper::RunUntil(Define::UPKEEP_PAYMENT_TIME + 1);
  EXPECT_GT(park.GetMoney(), 0);
}

}  // namespace
}  // namespace merrow
