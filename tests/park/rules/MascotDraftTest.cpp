/*
 * Tests the rules of the mascot draft: who attends, how the raffle falls, what is offered, which
 * appeals can be used and where points go. The tests work on the static tables, mostly on one
 * mascot, and call the rule functions directly. Only the raffle is judged by its statistics.
 */
#include <gtest/gtest.h>

#include "park/rules/MascotDraft.h"
#include "park/tables/AppealData.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

class MascotDraftTest : public ParkFixture {
 protected:
  static MascotData& Merrin() { return Data::Mascot[Rows::Mascot::kMerrin]; }
};

TEST_F(MascotDraftTest, TheLeastSeenAttendAndCostumesStandInForHeldMascots) {
  for (MascotData& mascot : Data::Mascot) mascot.GetCharaData()->Find(false);
  // A held mascot may not attend itself; the one in first place has it as its parent.
  Merrin().Stock = 1;
  const List<MascotData*> mascots = DecideMascots();
  ASSERT_EQ(mascots.Count(), DRAFT_MASCOTS_MAX);
  EXPECT_EQ(mascots[0]->parentId, Merrin().id);
  EXPECT_FALSE(mascots.Contains(&Merrin()));
  for (const MascotData* mascot : mascots) {
    EXPECT_EQ(mascot->AttendCount, 1);
    EXPECT_GE(mascot->RivalNum, 1);
  }
  // With nobody but the given mascot there is no second bid. With another one present that one is
  // drawn, and its rivals drop to 0.
  EXPECT_EQ(DrawSecondBid({mascots[0]}, *mascots[0]), nullptr);
  EXPECT_EQ(DrawSecondBid({mascots[0], mascots[1]}, *mascots[0]), mascots[1]);
  EXPECT_EQ(mascots[1]->RivalNum, 0);
}

TEST_F(MascotDraftTest, TheRaffleFavoursThePlayer) {
  constexpr int kRounds = 10000;
  for (const auto& [rivals, percent] : {std::pair(1, 80.0), std::pair(2, 74.67)}) {
    int wins = 0;
    for (int round = 0; round < kRounds; ++round) {
      MascotRaffle raffle(rivals);
      // Every place must have its pick before the winner is drawn.
      for (int place = 0; place < raffle.CharaNum(); ++place) raffle.PickAtRandom(place);
      const int winner = raffle.DrawWinner();
      ASSERT_GE(winner, 0);
      wins += winner == MascotRaffle::kPlayer;
    }
    // Over 10,000 rounds the standard error is about 0.4 points, so 1.5 leaves room for more than
    // three of them.
    EXPECT_NEAR(100.0 * wins / kRounds, percent, 1.5);
  }
}

TEST_F(MascotDraftTest, TheCheapestOfferShrinksToTheMoneyOnHand) {
  Merrin().minContractMoney = 12;
  // Only the cheapest offer gives way. Its full price is 6000, so 1500 in hand makes a rate of 25
  // percent, and a debt counts as 0.
  const struct { int money, cheapest, discountRate; } cases[] = {{6000, 6000, 100}, {1500, 1500, 25}, {-5, 0, 0}};
  for (const auto& [money, cheapest, discountRate] : cases) {
    const ContractOffers offers = CalcContractOffers(Merrin(), money);
    EXPECT_EQ(offers.amounts, (std::array{cheapest, 12000, 30000}));
    EXPECT_EQ(offers.discountRate, discountRate);
  }
  EXPECT_EQ(CalcMoneyPoints(Merrin(), 0, 0), Merrin().draftFriendly);
  for (const auto& [favour, bonus] : {std::pair(0, 0), {69, 0}, {70, 1}, {99, 3}, {140, 4}})
    EXPECT_EQ(GreenBonus(favour), bonus);
}

TEST_F(MascotDraftTest, ABetterAppealReplacesItsTypeAndIsNewForOneNegotiation) {
  AppealData& better = Data::Appeal[Rows::Appeal::kFineDining];
  const int count = GatherAppeals().Count();
  // Without its condition the appeal becomes available. The count stays the same because it takes
  // the place of another.
  better.termScript = nullptr;
  const List<const AppealData*> appeals = GatherAppeals();
  EXPECT_EQ(appeals.Count(), count);
  EXPECT_TRUE(appeals.Contains(&better));
  // Marking alone doesn't end the newness; the next gathering does.
  MarkAppealsSeen();
  EXPECT_TRUE(better.isNew());
  GatherAppeals();
  EXPECT_FALSE(better.isNew());
}

TEST_F(MascotDraftTest, PointsGoOnlyWhereThereIsRoom) {
  Merrin().Params = Array<int>{5, 4, 3};
  // Five is the most a parameter can hold, so the room is 0, 1 and 2, and two of the five points
  // are left over.
  EXPECT_EQ(DrawParamPoints(Merrin(), 5), (MascotParams{0, 1, 2}));
  // Adding stops at five as well, while 3 and 1 make 4.
  AddParamPoints(Merrin(), {1, 3, 1});
  EXPECT_EQ(Merrin().Parade(), 5);
  EXPECT_EQ(Merrin().Show(), 4);
}

}  // namespace
}  // namespace merrow
