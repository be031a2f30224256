#include "R/Effect.h"
#include "R/Icon.h"
#include "park/components/ComponentSupport.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/world/BareWorld.h"

namespace merrow {
namespace {

// A park screen that stays in one state.
class StateHost : public AnsweringParkHost {
 public:
  int ParkState() const override { return state; }
  int state = STATE_MAIN;
};

// The marks drawn over a guest: the icon of why they go home, the words, the faces of their moods.
class OverheadMarksTest : public BareWorld {
 protected:
  OverheadMarksTest() {
    ParkHost::Install(&host);
    guest->AddComponent<SpriteComponent>(0, 0, 0, 0);
    guest->AddComponent<MultilayerSpriteRendererComponent>();
  }
  ~OverheadMarksTest() override { ParkHost::Install(nullptr); }

  static bool Seen(const Ref<Entity>& mark) { return mark->Require<EffectComponent>().IsSeen(); }
  Ref<Entity> ReasonOverGuest() const {
    return SheetEffect{.sheet = R::Icon::SEB_ICO16X16_RETURN_REASON,
                       .imgId = R::Icon::IMG_ICO16X16_EMOTION,
                       .frame = 0,
                       .life = 300,
                       .parent = guest}
        .CreateAt({});
  }

  StateHost host;
  Ref<Entity> guest = Spawn(EntityType::Customer);
};

TEST_F(OverheadMarksTest, AMarkOverAGuestShowsOnlyWhileTheGuestDoes) {
  const Ref<Entity> reason = ReasonOverGuest();
  EXPECT_TRUE(Seen(reason));

  guest->Require<SpriteComponent>().SetAlpha(0);  // Riding, out of sight.
  EXPECT_FALSE(Seen(reason));
  guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  guest->SetVisible(false);
  EXPECT_FALSE(Seen(reason));
  guest->SetVisible(true);

  host.state = ParkHost::STATE_BUILD;  // The placement view hides people.
  EXPECT_FALSE(Seen(reason));
  host.state = ParkHost::STATE_MOVE_CAMERA;
  EXPECT_TRUE(Seen(reason));

  guest->Destroy();  // Gone home, while the icon has steps of its life left.
  EXPECT_FALSE(Seen(reason));
}

TEST_F(OverheadMarksTest, AMoodFaceLeftInPlaceHidesWithThePeopleAndOtherEffectsStay) {
  const Ref<Entity> face =
      SheetEffect{.sheet = R::Icon::SEB_ICO16X16_EMOTION, .imgId = R::Icon::IMG_ICO16X16_EMOTION, .frame = 0, .life = 60}
          .CreateAt({});
  const Ref<Entity> burst =
      SheetEffect{.sheet = R::Effect::SEB_HANABI_00, .imgId = R::Effect::IMG_HANABI_00, .frame = 0, .life = 30}
          .CreateAt({});
  for (const int state : {ParkHost::STATE_MAIN, ParkHost::STATE_BUILD}) {
    host.state = state;
    EXPECT_EQ(Seen(face), state == ParkHost::STATE_MAIN);
    EXPECT_TRUE(Seen(burst));
  }
}

// A face thrown from a guest's mood towards the point stocks stands still outside the main view, as the guests do, and
// hides with them; a plain picture on the map stays.
TEST_F(OverheadMarksTest, AMoodPointOnItsWayToTheStocksHidesWithThePeople) {
  const auto picture = [this](bool isMoodPoint) {
    const Ref<Entity> e = Spawn(EntityType::Emotion);
    e->AddComponent<SpriteComponent>(R::Icon::kId, R::Icon::SEB_ICO16X16_EMOTION, 0, 0);
    if (isMoodPoint) e->AddComponent<EmotionPointComponent>(0, 1);
    return e->AddComponent<SpriteRendererComponent>(R::Icon::IMG_ICO16X16_EMOTION);
  };
  const Ref<SpriteRendererComponent> point = picture(true);
  const Ref<SpriteRendererComponent> still = picture(false);
  for (const int state : {ParkHost::STATE_MAIN, ParkHost::STATE_BUILD, ParkHost::STATE_MOVE_CAMERA}) {
    host.state = state;
    EXPECT_EQ(point->IsShownInView(), state != ParkHost::STATE_BUILD) << state;
    EXPECT_TRUE(still->IsShownInView()) << state;
  }
}

}  // namespace
}  // namespace merrow
