#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Rows.h"
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "framework/graphics/Seb.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/Player.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// While a shop is being placed the map fades. The Teacups' teapot and cups turn over the ride's floor, drawn anew each
// frame; faded, they show at half strength over the faded floor too. They were drawn first and the floor over them, so that
// the ride stood there without them. What they add to the faded picture is measured against what they add solid: drawn
// under the floor they added 0.26 of it, over it they add 0.35 (the view's own backdrop shows through the faded map).
TEST(FadedMapTest, ARidesTurningPartsShowOverItsFadedFloor) {
  constexpr double kLeast = 0.30;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .size = {720, 1280}, .gpu = true}};
  player.NewPark();
  player.Settle();
  GameForm& park = GameForm::GetInstance();
  Map& map = park.GetWorld().GetMap();
  const Location clearing{map.Lot().Left() + 20, map.Lot().Top() + 20};
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(clearing, Size(16, 16))) map.DestroyMapChip(cell);
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;
  park.ChangeToBuildState(Rows::Chip::kTeacups);
  park.GetWorld().GetCamera().SetCursor(MapChip::ToIsometricViewCenter(clearing + Location(6, 6)), true);
  player.Frames(25);
  player.Key("enter");
  player.Frames(25);
  player.Settle();
  player.LookAt(u"Teacups");

  Entity* teapot = nullptr;
  for (const Ref<Entity>& entity : park.GetWorld().GetEntities<ChipComponent>()) {
    if (entity->Require<ChipComponent>().GetChipData().id == Rows::Chip::kTeapot) teapot = entity.Get();
  }
  ASSERT_TRUE(teapot);
  const auto& turn = teapot->Require<SpriteComponent>();
  const int turns = std::max(Res::GetSeb({Pack{R::Res::GetSheetResourceId(turn.ResId())}, turn.SebId()})->GetMaxFrame(), 1);
  // The view's pixels, with or without the teapot and its cups, at a turn of them.
  const auto frame = [&](bool withTeapot, int atTurn) {
    constexpr int kLongestTurn = 600;
    teapot->SetVisible(withTeapot);
    park.UpdateOffscreen();
    player.Frames(3);
    std::vector<GpuColor> pixels;
    for (int waited = 0; pixels.empty() && waited < kLongestTurn; ++waited) {
      Platform::Current().AfterNextPaint([&] {
        if (withTeapot && (turn.Frame() - atTurn) % turns != 0) return;
        const PixelSize size = Window::Current().ScreenSize();
        pixels = Gpu::Current().ReadPixels({0, 0, size.width, size.height});
      });
      park.UpdateOffscreen();
      player.Frames(1);
    }
    return pixels;
  };
  const auto difference = [](const GpuColor& a, const GpuColor& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // The world stands still while a piece is placed, so the park's own pictures are taken when it has turned as far.
  park.ChangeState(GameForm::STATE_BUILD_FACILITY);
  player.Frames(3);
  const int atTurn = turn.Frame();
  // Only the teapot's own picture is measured: the rest of the window has its own moving things (the ticker's
  // scroll, a blink, the clock, a float), which would count as the teapot's.
  const auto picture = teapot->Require<ChipComponent>().PictureArea();
  ASSERT_TRUE(picture) << "the teapot is not drawn";
  const Camera& camera = park.GetWorld().GetCamera();
  const auto inWindow = [&](float x, float y) {
    const Point onScreen = camera.ToScreenPosition(PointF(x, y));
    return GameView::GetInstance().LocalTouchToScreen(onScreen.X, onScreen.Y);
  };
  const auto [left, top] = inWindow(picture->left, picture->top);
  const auto [right, bottom] = inWindow(picture->right, picture->bottom);
  const std::vector<GpuColor> faded = frame(true, atTurn), fadedUnder = frame(false, atTurn);
  park.ChangeState(GameForm::STATE_MAIN);
  const std::vector<GpuColor> solid = frame(true, atTurn), solidUnder = frame(false, atTurn);
  ASSERT_FALSE(solid.empty() || faded.empty()) << "the teapot never came back to its turn";
  ASSERT_TRUE(solid.size() == solidUnder.size() && solid.size() == faded.size() && solid.size() == fadedUnder.size());

  // Where the teapot and cups stand: how far the faded picture lies from the faded map under them towards them. The
  // pixels are read from the bottom row up.
  const PixelSize size = Window::Current().ScreenSize();
  long shown = 0, full = 0;
  for (size_t i = 0; i < solid.size(); ++i) {
    const int x = static_cast<int>(i) % size.width, y = size.height - 1 - static_cast<int>(i) / size.width;
    const bool inTeapot = left <= x && x < right && top <= y && y < bottom;
    if (!inTeapot || difference(solid[i], solidUnder[i]) == 0) continue;
    full += difference(solid[i], fadedUnder[i]);
    shown += difference(faded[i], fadedUnder[i]);
  }
  ASSERT_GT(full, 0) << "no teapot in view";
  const double strength = static_cast<double>(shown) / static_cast<double>(full);
  EXPECT_GT(strength, kLeast) << "the teapot and cups show at " << strength << " of their strength, under the floor";
}

}  // namespace
}  // namespace merrow
