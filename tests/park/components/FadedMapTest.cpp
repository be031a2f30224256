#include <algorithm>
#include <array>
#include <vector>

#include "R/Effect.h"
#include "R/Icon.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/components/AttractionComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/AttractionData.h"
#include "park/world/Camera.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

constexpr int kFaded = 128, kWhole = SpriteComponent::kOpaque;

// A park screen that stays in one state.
class StateHost : public AnsweringParkHost {
 public:
  int ParkState() const override { return state; }
  int state = STATE_MAIN;
};

// While the player builds, the map is drawn faded but for what may be built on, and the people are hidden. What is
// left floating over the map, the sparkle of a mood that reached its stocks, the point that it gave, a sale's money,
// fades with the piece of the map under it, and is drawn whole elsewhere.
class FadedMapTest : public ParkFixture {
 protected:
  FadedMapTest() { ParkHost::Install(&host); }

  // The alphas at which a sparkle, a point and money over the middle of `cell` are drawn.
  static std::array<int, 3> DrawnOver(const Location& cell) {
    const PointF middle = MapChip::ToIsometricViewCenter(cell);
    const Ref<Entity> sparkle =
        SheetEffect{.sheet = R::Effect::SEB_EFFECT_60_60, .imgId = 11, .frame = 0, .life = 30}.CreateAt(middle);
    const Ref<Entity> point = EntityFactory::CreatePointIcon(middle, PointType::Point1, 1);
    const Ref<Entity> money = EntityFactory::CreateMoneyEffect(middle, 200);
    return {sparkle->Require<EffectComponent>().DrawnAlpha(kWhole), point->Require<PointIconComponent>().DrawnAlpha(),
            money->Require<EffectComponent>().DrawnAlpha(kWhole)};
  }
  void Fade(const Location& cell) const { GetMap().GetChip(cell)->Require<SpriteComponent>().SetAlpha(kFaded); }

  StateHost host;
};

TEST_F(FadedMapTest, WhatFloatsOverTheMapFadesWithThePieceUnderItWhileThePlayerBuilds) {
  BuildTeacups();
  const Location ride = kRideCell, lawn = kStallCell;
  Fade(ride);
  using Alphas = std::array<int, 3>;
  host.state = ParkHost::STATE_MAIN;
  EXPECT_EQ(DrawnOver(ride), (Alphas{kWhole, kWhole, kWhole})) << "faded in the main view";
  for (const int state : {ParkHost::STATE_BUILD, ParkHost::STATE_DESTRUCT, ParkHost::STATE_DEVELOP}) {
    host.state = state;
    EXPECT_EQ(DrawnOver(ride), (Alphas{kFaded, kFaded, kFaded})) << "bright over the faded ride in state " << state;
    EXPECT_EQ(DrawnOver(lawn), (Alphas{kWhole, kWhole, kWhole})) << "faded over the whole lawn in state " << state;
  }
}

// The flag over a ride's gate, and the badge of a recommended ride with it, fade with the gate while the map is faded:
// over a faded park the white flags stood bright, as though they lay on the map's tint.
TEST_F(FadedMapTest, TheFlagAndTheBadgeOverARideFadeWithItsGate) {
  AttractionComponent& ride = BuildTeacups();
  ride.GetAttractionData().OnRecommended();
  const PointF gate = MapChip::ToIsometricViewCenter(ride.MinigateLoc());
  Camera& camera = GetWorld().GetCamera();
  camera.SetCameraPosition(gate.X - static_cast<float>(camera.GetGameWidth()) / 2,
                           gate.Y - static_cast<float>(camera.GetGameHeight()) / 2);
  // How much of what lies under shows through each picture drawn over the ride, but for the marks of a blocked way.
  const auto showsUnder = [&] {
    const String noWay = R::Icon::ImgNoLoadIcon00()->GetFullName();
    std::vector<int> drawn;
    drawnBoxObserver = [&](const DrawnBox& box) {
      if (box.kind == DrawnBox::Kind::Picture && box.name != noWay) drawn.push_back(box.showsUnder);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    const Ref<Graphics> g = New<Graphics>();
    System<AttractionSystem>().OnDynamicRender(*g);
    return drawn;
  };
  // Each picture lets as much show through.
  const auto allShow = [](const std::vector<int>& drawn, int under) {
    return !drawn.empty() && std::ranges::all_of(drawn, [&](int each) { return each == under; });
  };
  constexpr int kWholeShowsNothing = 0, kHalfShows = kWhole - kFaded;
  host.state = ParkHost::STATE_MAIN;
  EXPECT_TRUE(allShow(showsUnder(), kWholeShowsNothing)) << "the flag and the badge faded in the main view";
  Fade(ride.MinigateLoc());
  for (const int state : {ParkHost::STATE_BUILD, ParkHost::STATE_DESTRUCT, ParkHost::STATE_DEVELOP}) {
    host.state = state;
    EXPECT_TRUE(allShow(showsUnder(), kHalfShows)) << "bright over the faded gate in state " << state;
  }
  GetMap().GetChip(ride.MinigateLoc())->Require<SpriteComponent>().SetAlpha(kWhole);
  EXPECT_TRUE(allShow(showsUnder(), kWholeShowsNothing)) << "faded over a gate drawn whole";
  ride.GetAttractionData().OnRecommendedCancel();
}

}  // namespace
}  // namespace merrow
