#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Rows.h"
#include "park/rules/BuildPlan.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/Player.h"
#include "screens/park/BuildState.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// A ride being placed shows its way in and its way out in their own colours, red and teal, in the half of its blink in
// which it is pictured, through the light wash of the marks over its cells. A full wash turned the teal blue and the red
// mauve, and a picture of the screen showed only a blue grid.
TEST(RidePreviewTest, ARideBeingPlacedShowsItsWayInAndOutInTheirOwnColoursHalfOfEachBlink) {
  constexpr int kBlinkFrames = 30, kClear = 80, kLeast = 40;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .size = {1280, 800}, .gpu = true}};
  player.NewPark();
  player.Settle();
  GameForm& park = GameForm::GetInstance();
  Map& map = park.GetWorld().GetMap();
  const Location clearing{map.Lot().Left() + 20, map.Lot().Top() + 20};
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(clearing, Size(16, 16))) map.DestroyMapChip(cell);
  park.ChangeToBuildState(Rows::Chip::kTeacups);
  Camera& camera = park.GetWorld().GetCamera();
  camera.SetCursor(MapChip::ToIsometricViewCenter(clearing + Location(8, 8)), true);
  player.Frames(25);

  // The middles of the cells of its way in and way out, in window pixels.
  const Ref<BuildState> state = As<BuildState>(park.GetState());
  ASSERT_TRUE(state);
  std::vector<Point> gates;
  for (const BuildPlan::Arg& piece : state->Plan().EnumerateBuildCommandArgs()) {
    const ChipType type = Data::Chip[piece.ChipDataId].type;
    if (type != ChipType::AttractionEntranceSidewalk && type != ChipType::AttractionExitSidewalk) continue;
    const Point middle = camera.ToScreenPosition(MapChip::ToIsometricViewCenter(state->GetCursorLocation() + piece.Offset));
    const auto [x, y] = GameView::GetInstance().LocalTouchToScreen(middle.X, middle.Y);
    gates.emplace_back(x, y);
  }
  ASSERT_FALSE(gates.empty()) << "the Teacups have no way in or out";

  // How many pixels about the middles of those cells are clearly red, and how many clearly teal.
  const auto countColours = [&](const std::vector<GpuColor>& pixels, const PixelSize& size) {
    constexpr int kAcross = 12, kDown = 6;
    std::pair<int, int> counted;
    for (const Point& gate : gates) {
      for (int y = gate.Y - kDown; y <= gate.Y + kDown; ++y) {
        for (int x = gate.X - kAcross; x <= gate.X + kAcross; ++x) {
          const GpuColor c = pixels[(size.height - 1 - y) * size.width + x];  // The rows come from the bottom up.
          counted.first += c.r > c.g + kClear && c.r > c.b + kClear ? 1 : 0;
          counted.second += c.g > c.r + kClear && c.b > c.r + kClear && c.g > c.b ? 1 : 0;
        }
      }
    }
    return counted;
  };
  int shown = 0;
  std::string seen;
  for (int frame = 0; frame < kBlinkFrames; ++frame) {
    std::pair<int, int> colours;
    Platform::Current().AfterNextPaint([&] {
      const PixelSize size = Window::Current().ScreenSize();
      colours = countColours(Gpu::Current().ReadPixels({0, 0, size.width, size.height}), size);
    });
    player.Frames(1);
    shown += colours.first >= kLeast && colours.second >= kLeast ? 1 : 0;
    seen += " " + std::to_string(colours.first) + "/" + std::to_string(colours.second);
  }
  EXPECT_GE(shown, kBlinkFrames / 2 - 1) << "red and teal pixels in each frame:" << seen;
}

}  // namespace
}  // namespace merrow
