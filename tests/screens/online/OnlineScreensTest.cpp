#include <gtest/gtest.h>

#include "framework/base/VelmoException.h"
#include "playtest/Player.h"
#include "screens/online/SpForm.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

constexpr int kSettle = 20;

class OnlineScreensTest : public testing::Test {
 protected:
  void Press(const std::string& key) {
    player_.Key(key);
    player_.Frames(kSettle);
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};
};

TEST_F(OnlineScreensTest, TheSupportScreenListsWhatCanBeSentAndBackLeavesIt) {
  player_.NewPark();
  player_.Open(u"SpForm");
  player_.Frames(kSettle);
  EXPECT_TRUE(player_.Sees(u"Send all data"));
  EXPECT_TRUE(player_.Sees(u"Enter an inquiry code"));
  EXPECT_FALSE(player_.Sees(u"Show the error"));
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "GameForm");
}

// With no host set, sending fails at once, and the retry question leads back to the list.
TEST_F(OnlineScreensTest, ASendWithoutAHostAsksToRetryAndCanBeLeft) {
  player_.NewPark();
  player_.Open(u"SpForm");
  player_.Frames(kSettle);
  Press("enter");
  EXPECT_TRUE(player_.Sees(u"Send all the data?"));
  player_.Tap(u"Yes");
  player_.AwaitWork("the retry question", [&] { return player_.Sees(u"Try again?"); });
  player_.Frames(kSettle);
  player_.Tap(u"No");
  player_.Frames(kSettle);
  EXPECT_TRUE(player_.Sees(u"Send all data"));
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "GameForm");
}

// The report opens in place of every screen and the frame loop runs it; it offers the error and no inquiry code.
TEST_F(OnlineScreensTest, AnErrorReportReplacesTheScreensAndReturnsAtOnce) {
  player_.NewPark();
  EXPECT_TRUE(SpForm::Show(IOException(u"broken pipe"), false));
  player_.Frames(kSettle);
  EXPECT_EQ(player_.TopFormName(), "SpForm");
  EXPECT_TRUE(player_.Sees(u"Show the error"));
  EXPECT_FALSE(player_.Sees(u"Enter an inquiry code"));
}

TEST_F(OnlineScreensTest, ANicknameIsAskedForBeforeAnythingIsSent) {
  player_.NewPark();
  player_.Open(u"FriendName");
  player_.Frames(kSettle);
  Press("down");
  Press("enter");
  EXPECT_TRUE(player_.Sees(u"Enter a nickname"));
  Press("escape");
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "GameForm");
}

// The line-up screen's title stands over the middle of its band in a window of any shape.
TEST(LineupScreenTest, TheTitleIsCentredOverTheBand) {
  constexpr float kLeeway = 4;
  for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const TempPlayerFolder folder;
    Player player({.launch = {.dataDir = folder.Path(), .language = "en"}, .size = size});
    player.WaitForForm("Title");
    player.Open(u"LineupForm");
    player.Frames(kSettle);
    const auto title = std::ranges::find(player.Texts(), String(u"Apps we recommend"), &Player::DrawnText::text);
    ASSERT_NE(title, player.Texts().end());
    EXPECT_NEAR(title->x, size.width / 2.0f, kLeeway * size.height / 265);
  }
}

}  // namespace
}  // namespace merrow
