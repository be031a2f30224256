/*
 * Achievements and leaderboards are filled from tab-separated lines into static tables, so what
 * one test sets remains for whatever runs after it.
 */
#include "framework/services/GameAppli.h"
#include "framework/services/GamesService.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(GamesServiceTest, AnUnlockIsClampedAndCountsOnce) {
  Achievement::SetData({u"0\tfirst", u"1\tsecond"});
  // 150 is cut to 100, which unlocks and sets the date; unlocking again must keep that first date,
  // and 50 sets none. A date of -1 means not unlocked.
  Achievement::Unlock(0, 150, true);
  const int64_t unlocked = Achievement::GetData()[0].getDate_;
  EXPECT_NE(unlocked, -1);
  Achievement::Unlock(0, 100, true);
  EXPECT_EQ(Achievement::GetData()[0].getDate_, unlocked);
  Achievement::Unlock(1, 50, false);
  EXPECT_EQ(Achievement::GetData()[1].getDate_, -1);
  // An index past the table gives an empty key.
  EXPECT_EQ(Achievement::GetKey(2), u"");
  Achievement::ResetAll();
  EXPECT_EQ(Achievement::GetData()[0].getDate_, -1);
}

TEST(GamesServiceTest, DisabledBoardsHaveNoKey) {
  // Asked before SetData, as loading can start only once there are boards.
  EXPECT_FALSE(Leaderboard::StartRankingLoad());
  // A third field of 0 switches a board off, and without that field it is on.
  Leaderboard::SetData({u"0\ta", u"1\tb\t0"});
  EXPECT_EQ(Leaderboard::GetKey(1), u"");
  EXPECT_EQ(Leaderboard::GetAllKey(), u"a");
  Leaderboard::SetData({u"0\ta\t0", u"1\tb", u"2\t\t1", u"3\tc\t1\tTitle"});
  // Board 0 is off and board 2 has an empty key, so neither leaves a gap in the joined list.
  EXPECT_EQ(Leaderboard::GetAllKey(), u"b|c");
  EXPECT_EQ(Leaderboard::GetData()[3].title_, u"Title");
  EXPECT_TRUE(Leaderboard::StartRankingLoad());
  EXPECT_TRUE(GameAppli{.AndDate = 0}.IsReleaseAndroid());
  EXPECT_FALSE(GameAppli{}.IsReleaseIOS());
}

}  // namespace
}  // namespace velmo
