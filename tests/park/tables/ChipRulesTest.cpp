/*
 * Checks how the rows behind a ride (chip, facility, research, powers, price tiers) combine into
 * prices, upkeep, light, capacity, bonuses and layout. The fixture fills small tables linked by
 * id, and the tests then change stars, level, type or flags and compare the results with fixed
 * figures. The tables are shared static state, so a changed row affects the later calls of the
 * same test.
 */
#include <numeric>

#include "SmallTables.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/PowerData.h"
#include "park/tables/PriceRangeData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/world/Brightness.h"
#include "park/world/StatusType.h"

namespace merrow {
namespace {

// One ride of five levels, whose research offers each power with the effects 10, 25 and 100.
class ChipRulesTest : public SmallTables {
 protected:
  // Power, subject and star slot share one number: subject n has powerId n and iota lists the
  // subjects in that order, so SetStars can name a power directly. The links left unset here are
  // expected to lead to row 0.
  ChipRulesTest() {
    constexpr int kPowers = Ordinal(SpecialPowerType::MAX_ID);
    Fill(Data::Power, kPowers, [](PowerData& row) { row.type = SpecialPowerType{row.id}; });
    Fill(Data::Subject, kPowers, [](SubjectData& row) {
      row.powerId = row.id;
      row.effectValues = {10, 25, 100};
    });
    Fill(Data::Research, 1, [](ResearchData& row) {
      row.maxLevel = 5;
      row.subjectIds = Array<int>(kPowers);
      std::iota(row.subjectIds.begin(), row.subjectIds.end(), 0);
    });
    Fill(Data::PriceRange, 3, [](PriceRangeData& row) {
      row.requiredPopularity = 1 + row.id * 100;
      row.price = 200 * (row.id + 1);
    });
    Fill(Data::PopularityRating, 1, [](PopularityRatingData& row) { row.happinessRecoveryUpRate = 150; });
    Fill(Data::Attraction, 1, [](AttractionData& row) {
      row.initClosingTime = 10;
      row.initMaxHeight = 2;
      row.maxHeight = 10;
    });
    Fill(Data::Facility, 1, [](FacilityData& row) {
      row.priceRate = 50;
      row.upkeepRate = 100;
      row.minPointCapacity = 10;
      row.maxPointCapacity = 50;
      row.statusRecoveryValues = row.statusDecreaseValues = Array<int>(8, -40);
    });
    Fill(Data::Chip, 1, [](ChipData& row) { row.flag = ChipData::FLAG_NIGHT_LIGHT; });
    Data::Facility[0].NewGame();
  }

  static void SetStars(SpecialPowerType power, int stars) { Data::Research[0].SetSpecial(power, stars); }
};

TEST_F(ChipRulesTest, PricesAndUpkeepFollowTheTier) {
  ChipData& chip = Data::Chip[0];
  // Tiers begin at popularity 1, 101 and 201, and priceRate 50 halves their prices: 101 reaches
  // the 400 tier and gives 200. Popularity 0 lies below the first tier and costs nothing.
  for (const auto& [popularity, price] : {std::pair{0, 0}, {100, 100}, {101, 200}, {5000, 300}}) {
    EXPECT_EQ(chip.CalcPrice(popularity), price) << popularity;
  }
  // The nth star takes the nth effect as a percentage off 200, so two stars leave 150. Three stars
  // take off 100%, yet upkeep stops at 1.
  for (const auto& [stars, upkeep] : {std::pair{0, 200}, {2, 150}, {3, 1}}) {
    SetStars(SpecialPowerType::Cost, stars);
    EXPECT_EQ(chip.CalcUpkeep(), upkeep) << stars;
  }
  chip.facilityId = -1;
  EXPECT_EQ(chip.CalcPrice(50) + chip.CalcUpkeep(50), 0);
  EXPECT_EQ(chip.Name(), u"");
}

TEST_F(ChipRulesTest, LightingResearchKeepsARideOpenAndLit) {
  const ChipData& chip = Data::Chip[0];
  S::SetTime(19 * 3600);
  EXPECT_EQ(chip.GetBrightness(), Brightness::Dark);
  EXPECT_FALSE(chip.CanLightUp());
  SetStars(SpecialPowerType::Lighting, 1);
  EXPECT_EQ(chip.GetClosingTime(), 20);
  EXPECT_EQ(chip.GetBrightness(), Brightness::Light);
  EXPECT_TRUE(chip.IsLighting());
}

TEST_F(ChipRulesTest, LevelsAndPowersShapeWhatAFacilityGives) {
  FacilityData& facility = Data::Facility[0];
  // Capacity falls evenly from 50 at level 1 to 10 at maxLevel 5, so level 3 gives 50 - 40 * 2 / 4
  // = 30. Level 9 counts as 5.
  for (const auto& [level, capacity] : {std::pair{1, 50}, {3, 30}, {9, 10}}) {
    facility.SetLevel(level);
    EXPECT_EQ(facility.GetPointCapacity(), capacity);
  }
  using enum SpecialPowerType;
  for (const SpecialPowerType power : {Happiness, Picture, Comfort, Height}) SetStars(power, 2);
  // Two stars mean an effect of 25. Happiness is scaled, -40 * 150% * 125% = -75, while Photo has
  // points added, -40 + 25 = -15. Sickness shrinks by a quarter, and height goes a quarter of the
  // way from 2 to 10.
  EXPECT_EQ(facility.GetStatusRecoveryValue(StatusType::Happiness), -75);
  EXPECT_EQ(facility.GetStatusRecoveryValue(StatusType::Photo), -15);
  EXPECT_EQ(facility.GetStatusDecreaseValue(StatusType::Sickness), -30);
  EXPECT_EQ(Data::Attraction[0].MaxHeight(), 4);
}

TEST_F(ChipRulesTest, OnlyUsefulBonusesAreGivenAndTheyCarryOver) {
  FacilityData& facility = Data::Facility[0];
  facility.EnableAllBonus();
  EXPECT_EQ(Ordinal(facility.BonusFlag()), 7);
  Data::Chip[0].flag = ChipData::FLAG_RECT_SELECT;
  // The new chip flag lets one more bonus in, taking the mask from 7 to 15. Repeated calls must
  // not add the stock again.
  facility.EnableAllBonus();
  facility.EnableAllBonus();
  EXPECT_EQ(facility.Stock, 50);

  ByteArrayInputStream in(BytesOf(*facility.CreateTakeData()));
  FacilityData::TakeData carried;
  carried.Deserialize(in);
  facility.NewGame();
  facility.ApplyTakeData(carried);
  EXPECT_EQ(Ordinal(facility.BonusFlag()), 15);
  EXPECT_EQ(facility.Stock, 50);
}

TEST_F(ChipRulesTest, PiecesAreGatheredByDirection) {
  Fill(Data::BuildCommand, 1, [](BuildCommandData& row) {
    row.args = BuildCommandData::RawArgs(1, Array<Array<int>>{{7, -2, 1, 0, 3, 48}, {8, 1, -1, 0, 0, 0}});
  });
  ChipData& chip = Data::Chip[0];
  chip.NewGame();
  // The corner is the minimum of each axis on its own: x -2 comes from the first piece, y -1 from
  // the second.
  EXPECT_EQ(chip.TopLeftOffset(), Location(-2, -1));
  EXPECT_EQ(chip.GetBuildCommandArgs(Direction::Right).First().Offset, Location(-2, 1, 2));
  EXPECT_TRUE(chip.GetBuildCommandArgs(Direction::Left).IsEmpty());
}

TEST_F(ChipRulesTest, NodesAreParsedAndTurnWithTheChip) {
  Fill(Data::ChipStructure, 1, [](ChipStructureData& row) { row.nodes = u"\"0,0,0,0,0,0<br>0,3,10,4,-6,-5\""; });
  Data::ChipStructure[0].NewGame();
  ChipData& chip = Data::Chip[0];
  chip.facilityId = -1;
  chip.rotationWay = RotationWay::FourWays;
  EXPECT_EQ(chip.GetUsageCapacity(), 2);
  EXPECT_EQ(chip.GetQueueNodeNum(), 1);
  const ChipData::ChipNode& node = Require(chip.GetUsageNode(3));

  // The three shop cases differ in layer alone, which flips signs but keeps the sizes 10 and 6.
  // The grandstand also drops its third coordinate to 0, and the restaurant zone gets other sizes,
  // so neither follows the shop rule.
  const struct {
    ChipType type;
    int frame, layer;
    PointF pos;
    Direction dir;
  } cases[] = {
      {ChipType::Shop, 0, 1, {10, -6, 4}, Direction::Right},
      {ChipType::Shop, 0, 0, {10, 6, 4}, Direction::Up},
      {ChipType::Shop, 0, 3, {-10, 6, 4}, Direction::Left},
      {ChipType::GateEnter, 0, 3, {-10, -6, 4}, Direction::Up},
      {ChipType::ParadeGrandstand, 2, 0, {-10, 6, 0}, Direction::Down},
      {ChipType::RestaurantZone, 0, 12, {12, -11, 3}, Direction::Down},
  };
  for (const auto& c : cases) {
    chip.type = c.type;
    EXPECT_EQ(chip.AdjustUsageNodePosition(node.Pos, c.frame, c.layer), c.pos) << Ordinal(c.type);
    EXPECT_EQ(chip.AdjustUsageNodeDirection(node.Dir, c.frame, c.layer).Value(), c.dir.Value()) << Ordinal(c.type);
  }
}

}  // namespace
}  // namespace merrow
