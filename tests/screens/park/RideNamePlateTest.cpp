#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Rows.h"
#include "park/components/AttractionComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/ParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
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

struct Look {
  PixelSize size;
  const char* language;
};

std::string LookName(const testing::TestParamInfo<Look>& info) {
  return std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height) + "_" +
         info.param.language;
}

class RideNamePlateTest : public testing::TestWithParam<Look> {};

// A tapped facility's name stands on a dark plate at the foot of the view, over the park. Guests walking by under it
// showed through the plate at half strength, dark hair and outlines across the letters, so that the name read as if
// they were drawn over it, and even faintly a hat passing under it read as part of the plate. Nothing that passes under
// the plate shows through it, so the name reads whole.
TEST_P(RideNamePlateTest, AGuestUnderTheNameDoesNotShowThroughItsPlate) {
  // Pixels just over or under the plate that the guest must change, its head or its feet standing out past the name,
  // so that it is known to stand under the plate.
  constexpr int kLeastCovered = 20;
  TempPlayerFolder folder;
  Player player{
      {.launch = {.dataDir = folder.Path(), .language = GetParam().language}, .size = GetParam().size, .gpu = true}};
  player.NewPark();
  player.Settle();
  GameForm& park = GameForm::GetInstance();
  World& world = park.GetWorld();

  // The Teacups, a new park's first ride, on a clearing.
  Map& map = world.GetMap();
  const Location clearing{map.Lot().Left() + 20, map.Lot().Top() + 20};
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(clearing, Size(16, 16))) map.DestroyMapChip(cell);
  Require(Data::Chip[Rows::Chip::kTeacups].GetFacilityData()).buildTime = 0;
  park.ChangeToBuildState(Rows::Chip::kTeacups);
  world.GetCamera().SetCursor(MapChip::ToIsometricViewCenter(clearing + Location(6, 6)), true);
  player.Frames(25);
  player.Key("enter");
  player.Frames(25);
  player.Settle();
  player.LookAt(Data::Chip[Rows::Chip::kTeacups].Name());
  ASSERT_TRUE(ParkHost::Current().IsMainState());

  // The row and the name that a tap on the ride brings up.
  const AttractionComponent& ride =
      Require(world.GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
  const Rect cells = ride.GetRect();
  ButtonSystem& buttons = world.GetSystem<ButtonSystem>();
  // The park's opening shows, over the middle of the view, take no taps on the map.
  player.WaitUntil("the opening show has gone", [] { return !ParkHost::Current().IsOpeningShown(); });
  buttons.UpdateButtons(Point(MapChip::ToIsometricViewCenter(Location(cells.X + 1, cells.Y + 1))));
  player.Frames(2);
  ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << "no name over the row";
  const Rect plate = buttons.DrawnAreas()[1];

  // A guest with its feet a little below the plate's middle, so that its head and body stand under the name. Off the
  // park's paths it would not fade in by itself.
  const Camera& camera = world.GetCamera();
  const float perUnit = 100.0f / static_cast<float>(camera.Scale());
  constexpr float kFeetBelowMiddle = 6;
  const PointF spot = camera.Position() + PointF(static_cast<float>(plate.Center().X) * perUnit,
                                                 (static_cast<float>(plate.Center().Y) + kFeetBelowMiddle) * perUnit, 0);
  const Ref<Entity> guest = EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], spot);
  const auto [left, top] = GameView::GetInstance().LocalTouchToScreen(plate.Left(), plate.Top());
  const auto [right, bottom] = GameView::GetInstance().LocalTouchToScreen(plate.Right(), plate.Bottom());
  const auto frame = [&](bool withGuest) {
    guest->SetPosition(spot);
    guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    guest->SetVisible(withGuest);
    park.UpdateOffscreen();
    std::vector<GpuColor> pixels;
    Platform::Current().AfterNextPaint([&] {
      const PixelSize size = Window::Current().ScreenSize();
      pixels = Gpu::Current().ReadPixels({0, 0, size.width, size.height});
    });
    player.Frames(1);
    return pixels;
  };
  const std::vector<GpuColor> with = frame(true), without = frame(false);
  ASSERT_EQ(buttons.DrawnAreas().Count(), 2) << "the name went before it was read";
  ASSERT_FALSE(with.empty());
  ASSERT_EQ(with.size(), without.size());

  // The pixels are read from the bottom row up. A pixel or two in from the plate's edges, which fall on half pixels.
  const PixelSize size = Window::Current().ScreenSize();
  const auto change = [&](int x, int y) {
    const size_t i = static_cast<size_t>(size.height - 1 - y) * size.width + x;
    return std::max({std::abs(with[i].r - without[i].r), std::abs(with[i].g - without[i].g),
                     std::abs(with[i].b - without[i].b)});
  };
  int covered = 0, most = 0;
  for (int y = std::max(0, 2 * top - bottom); y < std::min(size.height, 2 * bottom - top); ++y) {
    if (y >= top && y < bottom) continue;
    for (int x = left + 2; x < right - 2; ++x) covered += change(x, y) > 0 ? 1 : 0;
  }
  for (int y = top + 2; y < bottom - 2; ++y) {
    for (int x = left + 2; x < right - 2; ++x) most = std::max(most, change(x, y));
  }
  ASSERT_GE(covered, kLeastCovered) << "the guest does not stand under the plate";
  EXPECT_EQ(most, 0) << "the guest shows through the name's plate";
  guest->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Looks, RideNamePlateTest,
                         testing::Values(Look{{1280, 800}, "en"}, Look{{720, 1280}, "ja"}), LookName);

}  // namespace
}  // namespace merrow
