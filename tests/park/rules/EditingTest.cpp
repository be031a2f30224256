/*
 * Tests the plans for building, moving and removing on a real map, without the payment step.
 * Building goes through CanBuild and ExecuteBuild; removal aims at a cell and then destroys,
 * either at once, after a second press, or after the player's yes. The tests count cells and stock
 * after each step, so later numbers depend on the earlier ones in the same test.
 */
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildFixture.h"
#include "park/rules/MovePlan.h"
#include "park/rules/ObjectPlacement.h"
#include "park/rules/RemovalPlan.h"
#include "park/systems/CourseSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CourseData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"

namespace merrow {
namespace {

class EditingTest : public BuildFixture {
 protected:
  EditingTest() {
    removal = New<RemovalPlan>(
        GetWorld(),
        RemovalPlan::Listener{[this](std::function<void()> onYes) { pendingYes = onYes; }, [this] { ++removals; }});
  }

  static bool BuildAt(BuildPlan& plan, const Location& cursor) {
    plan.SetCursor(cursor);
    plan.UpdateSelections();
    return Build(plan);
  }
  static bool Build(BuildPlan& plan) {
    // ExecuteBuild is reached only when CanBuild agrees, so a false result means that nothing was
    // built.
    if (!plan.CanBuild()) return false;
    plan.ExecuteBuild(plan.EnumerateBuildLocations());
    return true;
  }
  void DestroyAt(const Location& cell) {
    removal->Aim(cell);
    removal->Destroy();
  }
  // Four things make one ring: the right length, no cell twice, no stray track left on the map,
  // and each cell next to the following one, with the last next to the first.
  void ExpectRing(int length) const {
    const List<Location>& cells = Course().GroundLocations();
    ASSERT_EQ(cells.Count(), length);
    EXPECT_EQ(HashSet<Location>::From(cells).Count(), length);
    EXPECT_EQ(GetMap().CountChipEntitiesByDataId(Rows::Chip::kParade), length);
    for (int i = 0; i < length; ++i)
      EXPECT_EQ(LocationUtil::CalcManhattanDistance(cells[i], cells[(i + 1) % length]), 1);
  }

  Ref<RemovalPlan> removal;
  std::function<void()> pendingYes;
  int removals = 0;
};

TEST_F(EditingTest, APathSkipsWildLandAndChargesOnlyNewCells) {
  ASSERT_TRUE(Build(*PlanArea(path, At(0, 0), At(1, 0))));
  const auto plan = PlanArea(path, At(3, 1), At(-1, 0));
  // Five by two cells are selected. Two at x -1 are wild and two are paved already, which leaves
  // six to pay for.
  EXPECT_EQ(plan->Selections().Count(), 10);
  EXPECT_EQ(plan->CalcBuildCost(), 6 * path.CalcBuildCost());
  ASSERT_TRUE(Build(*plan));
  EXPECT_TRUE(Has(path, 3, 1));
  EXPECT_FALSE(Has(path, -1, 0));
  EXPECT_FALSE(PlanArea(path, At(-3, 0), At(-1, 0))->CanBuild());
}

TEST_F(EditingTest, APathIsRemovedBetweenTwoPresses) {
  Build(*PlanArea(path, At(0, 0), At(3, 0)));
  PutBin(At(1, 0));
  // On a path the first press only marks a corner.
  DestroyAt(At(2, 0));
  EXPECT_TRUE(removal->IsChoosingArea());
  EXPECT_EQ(removals, 0);
  // The second press removes the rectangle from (1, 0) to (2, 1), and the bin on it goes too.
  DestroyAt(At(1, 1));
  EXPECT_EQ((List<bool>{Has(path, 0, 0), Has(path, 1, 0), Has(path, 2, 0), Has(path, 3, 0)}),
            (List<bool>{true, false, false, true}));
  EXPECT_FALSE(removal->IsChoosingArea() || GetMap().ExistsBuilding(At(1, 0)));

  removal->Aim(At(-1, 0));
  EXPECT_FALSE(removal->CanDestroy());
}

TEST_F(EditingTest, AnObjectNeedsAFreePathAndIsWarnedOfInFrontOfARide) {
  const auto fits = [&](int x) {
    return CanPlaceObject(GetMap(), ChipGroupCategory::Facility, Data::Chip[Rows::Chip::kToilet], At(x, 0));
  };
  Build(*PlanArea(path, At(0, 0), At(1, 0)));
  PutBin(At(1, 0));
  // Free path, path with a bin, and no path at all.
  EXPECT_EQ((List<bool>{fits(0), fits(1), fits(2)}), (List<bool>{true, false, false}));

  const AttractionComponent& ride = BuildTeacups();
  EXPECT_EQ(FindBlockedSide(GetMap(), ride.GetFrontOfEntranceLoc()), Direction::Left);
  EXPECT_EQ(FindBlockedSide(GetMap(), At(0, 0)), std::nullopt);
}

TEST_F(EditingTest, ARideIsPlacedTurnedMovedAndDemolished) {
  const auto plan = New<BuildPlan>(GetWorld(), teacups, true);
  PutBin(At(5, 5));
  EXPECT_FALSE(BuildAt(*plan, At(6, 6)));
  // The cursor is the ride's bottom right cell, so at (6, 6) the ride would have covered the bin.
  // It is turned before it is placed, and the move below keeps that direction.
  plan->Rotate();
  ASSERT_TRUE(BuildAt(*plan, At(12, 6)));
  FinishWorks();

  // Any cell of the ride will do to pick it up; (10, 5) is in its middle. The cursor still sets
  // the bottom right corner.
  const auto move = New<MovePlan>(GetWorld(), teacups, At(10, 5));
  EXPECT_EQ(move->CalcBuildCost(), teacups.CalcBuildCost() / 10);
  // One cell further right it would overlap the place where it still stands, which is refused.
  EXPECT_FALSE(BuildAt(*move, At(13, 6)));
  ASSERT_TRUE(BuildAt(*move, At(12, 16)));
  EXPECT_EQ(move->FindAttraction()->BottomRightLoc(), At(12, 16));
  EXPECT_EQ(move->FindAttraction()->GetDirection(), Direction::Down);
  EXPECT_FALSE(Has(teacups, 8, 4));
  EXPECT_TRUE(Has(teacups, 8, 14));

  DestroyAt(At(12, 16));
  // The ride stays until the question is answered.
  EXPECT_TRUE(move->FindAttraction());
  pendingYes();
  EXPECT_FALSE(move->FindAttraction() || Has(teacups, 8, 14));
  EXPECT_EQ(removals, 1);
  // There is no ride at this cell to pick up.
  EXPECT_FALSE(New<MovePlan>(GetWorld(), teacups, At(0, 0))->IsCommand());
}

TEST_F(EditingTest, AZoneGrowsFromItsStockAndShrinksByItsWalls) {
  ChipData& zone = LayOutZone();
  EXPECT_FALSE(PlanArea(zone, At(6, 3), At(9, 3))->CanBuild());  // One cell thin.
  EXPECT_FALSE(PlanArea(zone, At(6, 6), At(9, 9))->CanBuild());  // Joined at a corner.
  PutBin(At(8, 4));
  EXPECT_FALSE(PlanArea(zone, At(6, 2), At(8, 6))->CanBuild());
  EXPECT_EQ(PlanArea(zone, At(6, 2), At(8, 6))->GetError(), BuildPlan::Error::Obstacle);

  // Column 6 belongs to the zone already, so five new cells take the stock from 20 to 15 and the
  // size from 25 to 30.
  const auto plan = PlanArea(zone, At(6, 2), At(7, 6));
  ASSERT_TRUE(Build(*plan));
  EXPECT_EQ(plan->CurrentSize(), 30);
  EXPECT_EQ(zone.Stock(), 15);
  EXPECT_FALSE(plan->CheckStock(16));

  // The bottom wall of a zone six cells wide: its six pieces come back without a question, 15 to
  // 21.
  DestroyAt(At(4, 6));
  EXPECT_EQ(plan->CurrentSize(), 24);
  EXPECT_EQ(zone.Stock(), 21);
  // A cell inside the zone stands for the whole zone, and so the player is asked.
  DestroyAt(At(4, 3));
  pendingYes();
  EXPECT_FALSE(plan->FindZone());
}

TEST_F(EditingTest, AMovedZoneKeepsItsFenceHeightsAndWhatStandsInIt) {
  ChipData& zone = LayOutZone();
  PutBin(At(4, 4));
  const auto plan = New<BuildPlan>(GetWorld(), zone, false);
  plan->SetMode(plan->FirstMode());
  plan->SetCursor(At(3, 3));
  EXPECT_FALSE(plan->CanChangeHeight());
  plan->SetCursor(At(4, 2));
  EXPECT_FALSE(plan->CanLower());
  while (plan->CanRaise()) plan->ChangeHeight(true);

  ASSERT_TRUE(BuildAt(*New<MovePlan>(GetWorld(), zone, At(2, 2)), At(12, 12)));
  // The zone moves by (10, 10), so the raised fence at (4, 2) is now at (14, 12) and the bin at
  // (14, 14).
  EXPECT_EQ(GetMap().GetStepsNum(zone.id, At(14, 12)), 3);
  EXPECT_TRUE(GetMap().ExistsBuilding(At(14, 14)));
  EXPECT_FALSE(GetMap().ExistsBuilding(At(4, 4)) || Has(zone, 2, 2));
  EXPECT_EQ(zone.Stock(), 20);
}

TEST_F(EditingTest, ACourseStaysOneRingThroughExtendingAndMoving) {
  ChipData& track = LayOutCourse();
  const auto plan = PlanArea(track, At(6, 6), At(3, 11));
  // Three cells at the top, three at the bottom and four for the new left side.
  EXPECT_EQ(plan->EnumerateBuildLocations().Count(), 10);
  ASSERT_TRUE(Build(*plan));
  ExpectRing(26);
  EXPECT_EQ(track.Stock(), 14);  // The four cells that now lie inside came back.

  ASSERT_TRUE(BuildAt(*New<MovePlan>(GetWorld(), track, At(6, 6)), At(8, 16)));
  ExpectRing(26);
  // Held by (6, 6) and put down at (8, 16), the course moves by (2, 10), which takes its start
  // from (11, 8) to (13, 18).
  EXPECT_EQ(Course().StartLocation(), At(13, 18, 1));
}

TEST_F(EditingTest, ARaisedCourseClosesAgainBehindARemovedSide) {
  ChipData& track = LayOutCourse();
  track.GetFacilityData()->attractionId = teacups.AttractionId();
  teacups.GetAttractionData()->minHeight = 1;
  DestroyAt(At(6, 8));
  // The left side gives back six cells and is closed again with four at x 7: 20 becomes 18, and
  // two pieces return to the stock.
  ExpectRing(18);
  EXPECT_EQ(track.Stock(), 22);
  // The new side has to be at the height of the rest, not on the ground.
  EXPECT_TRUE(Course().Locations().Contains(At(7, 8, 1)));
}

}  // namespace
}  // namespace merrow
