#include "park/components/CourseComponent.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/FacilityData.h"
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

}  // namespace
}  // namespace merrow
