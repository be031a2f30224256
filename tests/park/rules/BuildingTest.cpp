/*
 * Tests the step from a finished plan to a paid and built result. Each test arranges the map, the
 * stock and the money, makes a proposal, and then compares the answer with three traces: the money
 * in the save, the day's construction expense and the cells on the map. What the player is told
 * shows up as toasts or as a higher run count on an event. Money is set to the exact cost or one
 * below it, to hold the limit between paying and being refused.
 */
#include "park/rules/BuildFixture.h"
#include "park/rules/Building.h"
#include "park/state/RecordType.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/tables/AreaData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/world/Toast.h"

namespace merrow {
namespace {

constexpr int64_t kPlenty = 10'000'000;

class BuildingTest : public BuildFixture {
 protected:
  BuildingTest() {
    // The toasts are static and would otherwise carry over from an earlier test.
    Toast::Clear();
    SetMoney(kPlenty);
  }

  // Writes the save slot directly, so setting up money leaves no entry in the records that Spent
  // reads.
  static void SetMoney(int64_t money) { S::Long(SAVEL_MONEY) = money; }
  static int64_t Spent() { return BalanceRecordManager::GetExpense(RecordPeriod::Daily, RecordType::Construction); }
  // The count only grows, so tests compare it before and after a call.
  static int Runs(int eventId) { return Data::Event[eventId].execNum(); }

  Ref<BuildPlan> PlanAt(ChipData& chip, bool isCommand, const Location& cursor) const {
    const auto plan = New<BuildPlan>(GetWorld(), chip, isCommand);
    plan->SetCursor(cursor);
    plan->UpdateSelections();
    return plan;
  }
  ChipData& toilet = Data::Chip[Rows::Chip::kToilet];
};

// Each refusal in the order of the build state's checks, told as it tells it only when the player is there, and
// leaving the money, the map and the stock as they were.
TEST_F(BuildingTest, AProposalIsRefusedInTheBuildStatesOrderAndToldOnlyToThePlayer) {
  struct Case {
    const char* name;
    // A function and not a ready plan, because making the plan also changes the map and the money,
    // which must wait for the case's turn.
    std::function<Ref<BuildPlan>()> plan;
    BuildAnswer answer;
    int toasts, stockTalks, moneyTalks;
  };
  const std::vector<Case> cases{
      {"a zone over a bin",
       [&] {
         // The area adds columns 7 and 8, ten cells against four in hand, and still the answer is
         // Obstacle: the bin is found before the stock is counted.
         LayOutZone(4);
         PutBin(At(8, 4));
         return PlanArea(Data::Chip[Rows::Chip::kFlowerGarden], At(6, 2), At(8, 6));
       },
       BuildAnswer::Obstacle, 1, 0, 0},
      {"a path onto wild land", [&] { return PlanArea(path, At(-3, 0), At(-1, 0)); }, BuildAnswer::Unplaceable, 0, 0,
       0},
      // The stock is tested before the money: with neither, the player hears of the stock.
      {"a zone beyond its stock, with no money",
       [&] {
         // The zone from the first case is still there. Only the bin has to go, or it would be the
         // answer again.
         GetMap().DestroyBuilding(At(8, 4));
         SetMoney(0);
         return PlanArea(Data::Chip[Rows::Chip::kFlowerGarden], At(7, 2), At(8, 6));
       },
       BuildAnswer::NoStock, 0, 1, 0},
      {"a path with no money",
       [&] {
         // One short of the price of a single cell, the smallest shortage there is.
         SetMoney(path.CalcBuildCost() - 1);
         return PlanAt(path, false, At(0, 0));
       },
       BuildAnswer::NoMoney, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const Ref<BuildPlan> plan = c.plan();
    const ChipData& chip = plan->CurrentChipData();
    // Taken after the case has set itself up, so that only changes made by the proposal count.
    const int64_t money = S::Long(SAVEL_MONEY);
    const int chips = GetMap().CountChipEntitiesByDataId(chip.id), stock = chip.Stock();
    // The same plan is proposed twice, so a refusal must also leave the plan fit to be proposed
    // again.
    for (const bool tellPlayer : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (tellPlayer ? ", told" : ", untold"));
      const int stockTalks = Runs(EventData::ID_NO_FACILITY), moneyTalks = Runs(EventData::ID_NO_MONEY);
      Toast::Clear();

      EXPECT_EQ(BuildProposal(park, *plan, tellPlayer), c.answer);
      EXPECT_EQ(Toast::Messages().Count(), tellPlayer ? c.toasts : 0);
      EXPECT_EQ(Runs(EventData::ID_NO_FACILITY) - stockTalks, tellPlayer ? c.stockTalks : 0);
      EXPECT_EQ(Runs(EventData::ID_NO_MONEY) - moneyTalks, tellPlayer ? c.moneyTalks : 0);
      EXPECT_EQ(S::Long(SAVEL_MONEY), money);
      EXPECT_EQ(GetMap().CountChipEntitiesByDataId(chip.id), chips);
      EXPECT_EQ(chip.Stock(), stock);
      // Holds through all the cases, since none of them builds anything through a proposal.
      EXPECT_EQ(Spent(), 0);
    }
    // Ends the shortage a case has set up, so that it doesn't decide the next one.
    SetMoney(kPlenty);
  }
}

TEST_F(BuildingTest, AProposalPaysItsCostAndBuildsEveryCellWithTheExactMoneyInHand) {
  ASSERT_EQ(BuildProposal(park, *PlanArea(path, At(0, 0), At(1, 0)), false), BuildAnswer::Built);
  // Two of the eight cells are paved already, and only the new ones are paid for.
  const auto plan = PlanArea(path, At(3, 1), At(0, 0));
  const int cost = plan->CalcBuildCost();
  ASSERT_EQ(cost, 6 * path.CalcBuildCost());
  // Having exactly the cost is enough: the check refuses only when the money is below it.
  SetMoney(cost);
  EXPECT_EQ(BuildProposal(park, *plan, true), BuildAnswer::Built);
  EXPECT_EQ(S::Long(SAVEL_MONEY), 0);
  // The first two cells and the six new ones add up to eight, so no cell is paid for twice.
  EXPECT_EQ(Spent(), 2 * path.CalcBuildCost() + cost);
  for (int x = 0; x <= 3; ++x) EXPECT_TRUE(Has(path, x, 0) && Has(path, x, 1)) << x;
}

TEST_F(BuildingTest, ARideIsBuiltWholeAndPaidForOnce) {
  const auto plan = New<BuildPlan>(GetWorld(), teacups, true);
  plan->Rotate();
  plan->SetCursor(At(12, 6));
  plan->UpdateSelections();
  const int cost = plan->CalcBuildCost();
  ASSERT_GT(cost, 0);
  // Set by hand so that the build can be seen to clear it.
  Require(teacups.GetFacilityData()).new_ = true;
  EXPECT_EQ(BuildProposal(park, *plan, false), BuildAnswer::Built);
  EXPECT_TRUE(plan->FindAttraction());
  EXPECT_FALSE(Require(teacups.GetFacilityData()).new_);
  EXPECT_EQ(S::Long(SAVEL_MONEY), kPlenty - cost);
  EXPECT_EQ(Spent(), cost);
}

TEST_F(BuildingTest, AZoneExtensionTakesItsCellsOutOfTheStock) {
  ChipData& zone = LayOutZone(10);
  // This area only touches the zone, whose last column is 6, and shares no cell with it. All ten
  // cells are new: the stock goes from 10 to 0 and the size from 25 to 35.
  const auto plan = PlanArea(zone, At(7, 2), At(8, 6));
  const int cost = plan->CalcBuildCost();
  EXPECT_EQ(BuildProposal(park, *plan, false), BuildAnswer::Built);
  EXPECT_EQ(zone.Stock(), 0);
  EXPECT_EQ(Spent(), cost);
  EXPECT_EQ(plan->CurrentSize(), 35);
}

// Extending a course whose cells slope one by one waits for the player to level it, and then costs what was checked.
TEST_F(BuildingTest, ACourseToLevelIsPaidForOnlyOnceThePlayerAgrees) {
  ChipData& track = LayOutCourse();
  track.GetFacilityData()->attractionId = teacups.AttractionId();
  // Links the track to a ride that allows height 0, so that levelling the course is possible at
  // all.
  teacups.GetAttractionData()->minHeight = 0;
  const auto plan = PlanArea(track, At(6, 6), At(3, 11));
  const int cost = plan->CalcBuildCost();
  ASSERT_GT(cost, 0);
  // This answer is a question and no refusal: nothing is paid or built until the caller goes on to
  // PayAndBuild.
  EXPECT_EQ(BuildProposal(park, *plan, true), BuildAnswer::CourseToLevel);
  EXPECT_EQ(Spent(), 0);
  EXPECT_EQ(Course().GroundLocations().Count(), 20);

  // Takes the cost worked out before the question. The ring becomes nine by six: 20 cells, plus 10
  // new, less the 4 of the old left side, makes 26.
  PayAndBuild(park, *plan, cost);
  EXPECT_EQ(Spent(), cost);
  EXPECT_EQ(Course().GroundLocations().Count(), 26);
}

TEST_F(BuildingTest, ARaiseIsPaidForAndRefusedWithoutTheMoney) {
  // No pieces in hand, which shows that raising a fence costs money but takes nothing from the
  // stock.
  ChipData& zone = LayOutZone(0);
  Require(zone.GetFacilityData()).heightRaiseCost = 300;
  const auto plan = New<BuildPlan>(GetWorld(), zone, false);
  plan->SetMode(plan->FirstMode());
  // A cell of the top wall; the inside of a zone has no fence to raise.
  plan->SetCursor(At(3, 2));
  ASSERT_TRUE(plan->CanRaise());
  const int cost = plan->CalcRaiseCost();
  ASSERT_EQ(cost, 300);
  const int steps = GetMap().GetStepsNum(zone.id, At(3, 2));

  SetMoney(cost - 1);
  const int talks = Runs(EventData::ID_NO_MONEY);
  EXPECT_FALSE(RaiseAtCursor(park, *plan, true));
  EXPECT_EQ(Runs(EventData::ID_NO_MONEY), talks + 1);
  EXPECT_EQ(GetMap().GetStepsNum(zone.id, At(3, 2)), steps);

  SetMoney(cost);
  EXPECT_TRUE(RaiseAtCursor(park, *plan, false));
  EXPECT_EQ(S::Long(SAVEL_MONEY), 0);
  EXPECT_EQ(GetMap().GetStepsNum(zone.id, At(3, 2)), steps + 1);
}

// The chooser's order: the pieces in hand, then the cell, then the money. A path cell that holds a bench is no place
// for another object, and the bench beside a new one stays where it stood.
TEST_F(BuildingTest, AnObjectIsCheckedForStockThenCellThenMoneyAndPaidForWhenPlaced) {
  FacilityData& facility = Require(toilet.GetFacilityData());
  ASSERT_EQ(BuildProposal(park, *PlanArea(path, At(0, 0), At(1, 0)), false), BuildAnswer::Built);
  ChipData& bench = Data::Chip[Rows::Chip::kBench];
  GetMap().BuildSinglepart(bench, At(1, 0), 0, 0, Map::BuildFlags::SkipConstruction);
  // The paving above is already in the day's expense, so the toilet's cost is measured from here.
  const int64_t spent = Spent();
  struct Case {
    int owned;
    Location cell;
    bool isAffordable;
    BuildAnswer answer;
  };
  // Each row clears one more hurdle. With no stock, bare ground and too little money the stock
  // answers; with a piece in hand the bare ground does; then the bench on its path; then, on a
  // free path cell, the money.
  for (const Case& c : {Case{0, At(5, 5), false, BuildAnswer::NoStock}, Case{1, At(5, 5), false, BuildAnswer::Unplaceable},
                        Case{1, At(1, 0), true, BuildAnswer::Unplaceable}, Case{1, At(0, 0), false, BuildAnswer::NoMoney},
                        Case{1, At(0, 0), true, BuildAnswer::Built}}) {
    // Pieces in hand are the owned ones less those already built, so the built ones are added
    // back.
    facility.Stock = toilet.BuildNum() + c.owned;
    SetMoney(toilet.CalcBuildCost() - (c.isAffordable ? 0 : 1));
    // Built means here that nothing stands in the way. CheckObject places nothing, and cell (0, 0)
    // is still free further down.
    EXPECT_EQ(CheckObject(park, GetMap(), ChipGroupCategory::Facility, toilet, c.cell), c.answer)
        << c.owned << " owned, at " << c.cell.Xi << ", " << c.cell.Yi << (c.isAffordable ? "" : ", short");
  }

  const int cost = toilet.CalcBuildCost();
  // The loop's last case leaves one toilet in hand and the full price, so only the money has to be
  // taken back.
  SetMoney(cost - 1);
  const int talks = Runs(EventData::ID_NO_MONEY);
  EXPECT_EQ(PlaceObject(park, GetMap(), toilet, At(0, 0), Direction::Right, true), BuildAnswer::NoMoney);
  EXPECT_EQ(Runs(EventData::ID_NO_MONEY), talks + 1);
  EXPECT_FALSE(GetMap().ExistsBuilding(At(0, 0)));

  SetMoney(cost);
  EXPECT_EQ(PlaceObject(park, GetMap(), toilet, At(0, 0), Direction::Down, false), BuildAnswer::Built);
  EXPECT_TRUE(Has(toilet, 0, 0));
  EXPECT_TRUE(Has(bench, 1, 0));
  EXPECT_EQ(S::Long(SAVEL_MONEY), 0);
  EXPECT_EQ(Spent() - spent, cost);
}

// An order that the park cannot pay starts no works, and one for an area already in development costs nothing.
TEST_F(BuildingTest, AnAreaIsOrderedOnlyWhenItIsPaidForAndCanBeDeveloped) {
  AreaData& area = Data::Area[Rows::Area::kCloverCarPark];
  ASSERT_GT(area.buildCost, 0);
  SetMoney(area.buildCost - 1);
  const int talks = Runs(EventData::ID_NO_MONEY);
  // Asked once untold and once told, and only the told one may run the event.
  EXPECT_EQ(CheckAreaOrder(park, area.buildCost, false), BuildAnswer::NoMoney);
  EXPECT_EQ(CheckAreaOrder(park, area.buildCost, true), BuildAnswer::NoMoney);
  EXPECT_EQ(Runs(EventData::ID_NO_MONEY), talks + 1);
  // A cost of zero passes even with too little money for the area itself.
  EXPECT_EQ(CheckAreaOrder(park, 0, true), BuildAnswer::Built);

  EXPECT_EQ(OrderArea(park, area, true), BuildAnswer::NoMoney);
  EXPECT_EQ(Runs(EventData::ID_NO_MONEY), talks + 2);
  EXPECT_FALSE(area.IsInDevelopment());
  EXPECT_TRUE(Works().Constructions().IsEmpty());

  SetMoney(area.buildCost);
  EXPECT_EQ(OrderArea(park, area, false), BuildAnswer::Built);
  EXPECT_TRUE(area.IsInDevelopment());
  EXPECT_EQ(S::Long(SAVEL_MONEY), 0);
  EXPECT_EQ(Spent(), area.buildCost);

  // With plenty of money the second order can only fail because the area is already in
  // development.
  SetMoney(kPlenty);
  EXPECT_EQ(OrderArea(park, area, false), BuildAnswer::Undevelopable);
  EXPECT_EQ(S::Long(SAVEL_MONEY), kPlenty);
  EXPECT_EQ(Spent(), area.buildCost);
}

}  // namespace
}  // namespace merrow
