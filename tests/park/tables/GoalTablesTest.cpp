/*
 * Checks the tables that turn a count, score or place into a level, cost, rank or reward. Most of
 * these rules pick a row by threshold, so the tests probe values on and just below a limit as well
 * as far past the last one. Stars, yearly customers and the ranking are kept between calls, which
 * makes the order of steps within a test matter.
 */
#include "park/state/SaveIndex.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/HighScoreData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankingData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/RewardData.h"
#include "park/tables/RivalData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/SmallTables.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"

namespace merrow {

using GoalTablesTest = SmallTables;

TEST_F(GoalTablesTest, ResearchLevelsBeginExactlyAtTheirCounts) {
  ResearchData research;
  research.maxLevel = 6;
  // Levels 2, 3 and 5 begin at 1, 3 and 13 counts. Past the last step maxLevel holds the result,
  // and a maxLevel of 0 still gives level 1.
  for (const auto& [count, level] : {std::pair(0, 1), {1, 2}, {2, 2}, {3, 3}, {12, 4}, {13, 5}, {19, 6}, {999, 6}}) {
    research.ResearchCnt = count;
    EXPECT_EQ(research.GetLevel(), level) << count;
  }
  research.maxLevel = 0;
  EXPECT_EQ(research.GetLevel(), 1);
}

TEST_F(GoalTablesTest, StarsRaiseCostsStopAtTheirCapAndSurviveASave) {
  Fill(Data::Facility, 1, [](FacilityData& row) { row.orgName = u"Cups"; });
  Fill(Data::Power, 3, [](PowerData& row) {
    row.type = SpecialPowerType{row.id + 4};
    row.costValue = {0, 3, 400};
  });
  Fill(Data::Subject, 3, [](SubjectData& row) { row.Load(Concat(row.id, u'\t', row.id, u"\t3\t90\t30\t0")); });
  ResearchData research;
  research.subjectIds = {2, 0};
  research.NewGame();
  // The copy is taken before any star is added, so the stars it shows at the end must come from
  // the saved bytes.
  ResearchData loaded = research;

  EXPECT_EQ(research.AddSpecial(2, 9), 3);
  EXPECT_EQ(research.AddSpecial(0, 1), 1);
  // Stars take four bits each in the order of subjectIds, not of ids: subject 2 comes first with
  // 3, then subject 0 with 1, which gives 3 + (1 << 4) = 0x13.
  EXPECT_EQ(research.EncodeSpecialStars(), 0x13);
  EXPECT_EQ(research.GetPowerRatio(2), 30);
  // Costs are capped at 999 and a cost of 0 stays 0, whatever the argument.
  EXPECT_TRUE(Data::Subject[0].CalcCosts(1).SequenceEqual({0, 11, 999}));
  EXPECT_TRUE(Data::Subject[0].CalcCosts(99).SequenceEqual({0, 999, 999}));

  ByteArrayInputStream saved(BytesOf(research));
  // The rename comes after the bytes are written, so the name checked below has to be taken from
  // the facility row on loading.
  Data::Facility[0].orgName = u"Teacups";
  loaded.Deserialize(saved);
  EXPECT_EQ(loaded.GetSpecial(SpecialPowerType::Speed), 3);
  EXPECT_EQ(loaded.Name, u"Teacups");
}

TEST_F(GoalTablesTest, ASeasonEventGrowsDearerAndRanksByItsDifficulty) {
  Fill(Data::EventReward, 3, [](EventRewardData& row) { row.rankTerm = row.id * 100; });
  SeasonEventData event;
  event.baseCost = 1000;
  event.riseCost = 500;
  event.numOfTimesToRiseCost = 2;
  event.maxCost = 1800;
  event.difficultyRate = 150;
  // Two starts raise the cost by 500, and the step to 2000 is cut to 1800. Starting an event
  // already under way does not count: otherwise the second round would cost 1500. Ending one that
  // never began, as in the first round, is harmless.
  for (const int cost : {1000, 1000, 1500, 1500, 1800}) {
    EXPECT_EQ(event.Cost(), cost);
    event.OnEndedEvent();
    event.OnStartedEvent();
    event.OnStartedEvent();
  }
  // The difficulty of 150% stretches the rank terms 0, 100 and 200 to 0, 150 and 300, so 299 still
  // falls short of the last row.
  EXPECT_EQ(event.GetRewardData(299)->id, 1);
  EXPECT_EQ(event.GetRewardData(300)->id, 2);
  EXPECT_EQ(event.GetRewardData(300, 0)->id, 0);

  SeasonEventData loaded;
  loaded.myBest = 3;
  ByteArrayInputStream saved(BytesOf(event));
  loaded.Deserialize(saved);
  EXPECT_TRUE(loaded.IsBeingHeld());
  EXPECT_EQ(loaded.myBest, -1);
}

TEST_F(GoalTablesTest, TheRankingStandsUntilItIsRenewed) {
  Fill(Data::Ranking, 2, [](RankingData& row) {
    row.weight = 2;
    row.bottomScore = 10;
    row.topScore = 100'000;
  });
  Fill(Data::Rival, 3, [](RivalData& row) {
    row.rating = {100};
    row.flag = row.id == 0 ? RivalData::FLAG_COMPETITOR : 0;
  });
  EXPECT_EQ(RankingData::GetLatestPrize(), 4);

  S::Int(SAVEI_YEARLY_CUSTOMERS_NUM) = 100;
  const Array<int> overall = RankingData::GetPoints(false)[1];
  // The park's own score follows those of the three rivals, at index 3: 100 customers at weight 2
  // give 200.
  EXPECT_EQ(overall[3], 200);
  EXPECT_LE(overall[0], 228);
  // Without renewal the standing scores are returned and the new count is ignored. Doubled by the
  // weight, this count is beyond a 32-bit int, yet the renewal below must still put the park
  // first.
  S::Int(SAVEI_YEARLY_CUSTOMERS_NUM) = 2'000'000'000;
  EXPECT_TRUE(RankingData::GetPoints(false)[1].SequenceEqual(overall));

  RankingData::GetPoints(true);
  EXPECT_EQ(RankingData::GetLatestPrize(), 1);

  HighScoreData place;
  place.id = Ordinal(HighScoreData::ID::BEST_RANKING);
  place.limitPoint = -1;
  place.rate = 200;
  place.CurrentValue = place.GetValue();
  EXPECT_EQ(place.GetCurrentScore(), 6);
}

TEST_F(GoalTablesTest, SizesBandsAndGradesTakeTheLastRowThatIsReached) {
  constexpr int kParadeChip = Define::PARADE_COURSE_CHIP_DATA_ID;
  // The table has to reach up to the course's own chip id, and that chip alone leads to the
  // facility whose research raises parade capacity.
  Fill(Data::Chip, kParadeChip + 1, [](ChipData& row) { row.facilityId = row.id == kParadeChip ? 0 : -1; });
  Fill(Data::Facility, 1, [](FacilityData& row) { row.researchId = 0; });
  Fill(Data::Power, 1, [](PowerData& row) { row.type = SpecialPowerType::Parade; });
  Fill(Data::Subject, 1, [](SubjectData& row) {
    row.maxStars = 5;
    row.effectValues = {10, 25};
  });
  Fill(Data::Research, 1, [](ResearchData& row) {
    row.facilityId = 0;
    row.subjectIds = {0};
  });
  Fill(Data::Parade, 3, [](ParadeData& row) {
    row.range = row.id * 20;
    row.capacity = 10 + row.id * 5;
  });
  for (const auto& [length, capacity] : {std::pair(0, 10), {39, 15}, {40, 20}, {500, 20}})
    EXPECT_EQ(ParadeData::GetCapacity(length), capacity) << length;
  // Two stars add 25% to the 20 of the last band, giving 25.
  Data::Research[0].AddSpecial(0, 2);
  EXPECT_EQ(ParadeData::GetCapacity(40), 25);
  Data::Research[0].AddSpecial(0, 3);
  EXPECT_EQ(ParadeData::GetCapacity(40), 25);  // Past the list, the last value holds.

  Fill(Data::Reward, 5, [](RewardData& row) { row.rankTerm = std::array{10, 5, 3, 2, 1}[row.id]; });
  // Terms fall as ids rise, and the largest term not above the place wins: place 4 misses 10 and 5
  // and takes row 2, whose term is 3. Place 0 is below them all and finds no row.
  for (const auto& [place, rewardId] : {std::pair(4, 2), {1, 4}, {12, 0}, {3, 2}})
    EXPECT_EQ(Require(RewardData::FindByPlace(place)).id, rewardId) << place;
  EXPECT_EQ(RewardData::FindByPlace(0), nullptr);

  Fill(Data::PopularityRating, 3, [](PopularityRatingData& row) {
    row.rank = PopularityRank{row.id + 1};
    row.minPopularity = 100 * (row.id + 1);
  });
  // Below the first row's minimum of 100 the rank is F, which no row here carries.
  for (const auto& [popularity, rank] : {std::pair(-5, PopularityRank::F), {99, PopularityRank::F},
                                         {100, PopularityRank::E}, {299, PopularityRank::D}, {9999, PopularityRank::C}})
    EXPECT_EQ(PopularitySystem::EvalPopularityRank(popularity), rank) << popularity;
}

}  // namespace merrow
