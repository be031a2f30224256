#include <array>

#include "R/Effect.h"
#include "park/components/EffectComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/SpriteComponent.h"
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

}  // namespace
}  // namespace merrow
