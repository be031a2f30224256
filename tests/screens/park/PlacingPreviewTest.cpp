#include <gtest/gtest.h>

#include <vector>

#include "Rows.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/Player.h"
#include "screens/park/GameForm.h"
#include "screens/title/GameSettings.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// The window's pixels round the middle of the view, where a build's marker stands.
std::vector<GpuColor> AroundTheMarker(Player& player) {
  std::vector<GpuColor> pixels;
  Platform::Current().AfterNextPaint([&] {
    const PixelSize size = Window::Current().ScreenSize();
    const int width = size.width / 4, height = size.height / 3;
    pixels = Gpu::Current().ReadPixels({size.width / 2 - width / 2, size.height / 2 - height, width, height});
  });
  player.Frames(1);
  return pixels;
}

int Differing(const std::vector<GpuColor>& a, const std::vector<GpuColor>& b) {
  int count = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b ? 1 : 0;
  return count;
}

// What is being placed shows at the marker in every frame, with the Graphics display and with Lite: a toilet and a
// bench, each held still for longer than a second, since a piece that blinked was away for half of each. (A ride's
// arrows to its way in and out still blink, so a ride is left out.)
TEST(PlacingPreviewTest, ThePieceShowsInEveryFrameInBothDisplays) {
  constexpr int kFramesWatched = 40;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .gpu = true}};
  player.NewPark();
  player.Settle();
  GameForm& park = GameForm::GetInstance();
  for (const int display : {0, 1}) {
    GameSettings::Change(park, GameSettings::Item::DRAWING, display);
    std::vector<std::vector<GpuColor>> pieces;
    for (const int chip : {Rows::Chip::kToilet, Rows::Chip::kBench}) {
      SCOPED_TRACE(testing::Message() << "display " << display << ", chip " << chip);
      park.ChangeToBuildState(chip);
      player.Frames(30);
      ASSERT_EQ(park.CurrentState(), GameForm::STATE_BUILD);
      const std::vector<GpuColor> first = AroundTheMarker(player);
      int mostChanged = 0;
      for (int frame = 0; frame < kFramesWatched; ++frame)
        mostChanged = std::max(mostChanged, Differing(first, AroundTheMarker(player)));
      // A falling petal or two may cross the spot; a piece that comes and goes changes thousands of pixels.
      EXPECT_LT(mostChanged, static_cast<int>(first.size() / 400));
      pieces.push_back(first);
      park.ChangeState(GameForm::STATE_MAIN);
      player.Frames(30);
    }
    // Each piece is drawn there, so the two do not show the same.
    EXPECT_GT(Differing(pieces[0], pieces[1]), static_cast<int>(pieces[0].size() / 50));
  }
}

}  // namespace
}  // namespace merrow
