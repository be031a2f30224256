#include <gtest/gtest.h>

#include "park/components/BalloonComponent.h"
#include "park/tables/BalloonData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Guests come in from the morning on.
constexpr int kMorning = 10;
constexpr int kFramesShown = 10;

// Every guest in view says something, for as long as the park runs. Answers how many are in view.
int MakeEveryoneInViewTalk() {
  World& world = World::Current();
  int inView = 0;
  for (auto* balloon : world.GetComponents<BalloonComponent>()) {
    const PointF& at = balloon->Position();
    if (!world.GetCamera().Contains(at.X, at.Y - at.H, 1, 1)) continue;
    balloon->Show(BalloonData::BalloonFlags::STAFF_HOUSE_EMPTY, BalloonComponent::kEndless, 0);
    ++inView;
  }
  return inView;
}

// A game started again in the same process loads its packs anew, and nothing that the first game drew may still hold
// on to the old ones.
TEST(PlayAgainTest, ASecondGameInOneProcessDrawsTheBalloonsOfTheFirst) {
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    const TempPlayerFolder folder;
    Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
    player.NewPark();
    GrowSamplePark();
    player.Until(kMorning);
    ASSERT_GT(MakeEveryoneInViewTalk(), 0);
    EXPECT_NO_THROW(player.Frames(kFramesShown));
    EXPECT_FALSE(player.HasFailed());
  }
}

// The window, the clock and the frame loop are the process's own: a game started while another is played is refused,
// and the one being played goes on. The fault was a second game that took them over, ended them as it ended, and left
// the first to crash on its next frame.
TEST(PlayAgainTest, AGameStartedWhileAnotherIsPlayedIsRefused) {
  const TempPlayerFolder folder, other;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.WaitForForm("Title");
  EXPECT_THROW(Player({.launch = {.dataDir = other.Path(), .language = "en"}}), PlaytestFailure);
  player.Tap(u"Start");
  EXPECT_NO_THROW(player.WaitForForm("SaveSlot"));
  EXPECT_FALSE(player.HasFailed());
}

}  // namespace
}  // namespace merrow
