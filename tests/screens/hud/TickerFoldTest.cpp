#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/UIFormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

bool IsFolded() {
  return UIFormManager::SearchFrontForm<SubFormHeadLineSub>()->IsOnTimeLineFrame(SubFormHeadLine::OFF);
}

// The tab above the ticker's middle folds the strip away and brings it back, each time it is clicked. The fold belongs
// to the park screen on show and is not kept with the park or the settings: a park continued after the game has
// started again shows its ticker unfolded.
TEST(TickerFoldTest, TheTabFoldsTheStripUntilTheParkScreenCloses) {
  constexpr PixelSize kWindow{1280, 800};
  constexpr float kTabHeight = 30;
  TempPlayerFolder folder;
  {
    Player player{{.launch = {.dataDir = folder.Path()}}};
    player.NewPark();
    player.Resize(kWindow);
    player.Frames(5);
    const float scale = static_cast<float>(kWindow.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto clickTab = [&] {
      player.Tap(static_cast<float>(kWindow.width) / 2, static_cast<float>(kWindow.height) - kTabHeight / 2 * scale);
      player.Frames(2);
    };
    ASSERT_FALSE(IsFolded());
    for (const bool folded : {true, false, true}) {
      clickTab();
      EXPECT_EQ(IsFolded(), folded);
    }
    player.Save();
  }
  Player player{{.launch = {.dataDir = folder.Path()}}};
  player.ContinuePark();
  EXPECT_FALSE(IsFolded());
}

}  // namespace
}  // namespace merrow
