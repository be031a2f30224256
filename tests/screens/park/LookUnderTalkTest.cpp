#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/components/ChipComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/StockComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "park/systems/ButtonSystem.h"
#include "platform/HeadlessWindow.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/park/GameForm.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/Overlap.h"
#include "support/SharpTalks.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

RectangleF Union(const std::optional<RectangleF>& a, const RectangleF& b) {
  return a ? RectangleF{std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
                        std::max(a->bottom, b.bottom)}
           : b;
}

// The speaker's feet may stand a little below the window's box.
RectangleF Expanded(const RectangleF& box) {
  constexpr float kReach = 30;
  return {box.left - kReach, box.top - kReach, box.right + kReach, box.bottom + kReach};
}

bool Within(const RectangleF& outer, const RectangleF& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// When a stall sells out for the first time, the park looks at it and a talk explains it. The look centred the stall,
// and the talk, which stands in the middle of the window, hid all of it but its roof.
class LookUnderTalkTest : public testing::TestWithParam<PixelSize> {
 public:
  LookUnderTalkTest() { player_.NewPark(); }

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("LOOK_UNDER_TALK_SHOTS"))
      player_.Shot(std::string(folder) + "/" + std::to_string(GetParam().width) + "-" + name + ".png");
  }

  // In a grown park, the first stall with goods sells out and the park's script for it runs, as the hour's check of
  // the stock starts it: a look at the stall, and then a talk about it.
  // Where the script is left to the park's next step, it runs as in play, and its look begins in the park screen's update.
  // With `emptied`, the stall's stock runs out first, as it does in play, and its red sign hangs on it.
  const ChipComponent& SellOut(std::optional<int> scale = std::nullopt, bool inTheParksStep = false,
                               bool emptied = false) {
    GrowSamplePark();
    player_.Settle();
    if (scale) World::Current().GetCamera().SetScale(*scale);
    Map& map = World::Current().GetMap();
    Entity* stall = nullptr;
    for (const Ref<Entity>& shop : map.EnumerateChipEntitiesByType(ChipType::Shop)) {
      if (!stall && shop->HasComponent<GoodsSlotComponent>()) stall = shop.Get();
    }
    if (!stall) throw std::runtime_error("the grown park has no stall");
    const ChipComponent& chip = stall->Require<ChipComponent>();
    if (emptied) {
      StockComponent& stock = stall->Require<StockComponent>();
      stock.Sub(stock.Value());
      if (!chip.OutOfStockMarkArea()) throw std::runtime_error("the emptied stall hangs no red sign");
    }
    AppData& park = AppData::GetInstance();
    park.SetSaveFlag(GameFlag::FirstOutOfStock, chip.GetChipData().GetFacilityData()->id, chip.GetLocation(), true);
    const ScriptLines& script = Data::Event[Rows::Event::kFirstSellOut].execScript;
    if (inTheParksStep) {
      park.ExecDelayEvent(script, 0);
    } else {
      park.ExecuteScript(script, {}, 0, String(), -1);
    }
    return chip;
  }

  // Once the talk on top has opened, with its speaker, the stall's picture stands clear of what the talk's last frame
  // draws, from its window's picture on: its bubble, the plate and the speaker, and inside the window.
  // Where the stall's picture, or a piece of the map, is drawn, in the window's pixels.
  static RectangleF DrawnStall(const ChipComponent& chip) { return Drawn(chip.ShownPictureArea().value_or(RectangleF{})); }
  static RectangleF Drawn(const RectangleF& shown) {
    const Camera& camera = World::Current().GetCamera();
    const float perUnit = ParkHost::Current().ViewScaleRatio() / 100;
    const Point topLeft = camera.ToScreenPosition(PointF(shown.left, shown.top));
    const Point bottomRight = camera.ToScreenPosition(PointF(shown.right, shown.bottom));
    return {topLeft.X * perUnit, topLeft.Y * perUnit, bottomRight.X * perUnit, bottomRight.Y * perUnit};
  }

  void ExpectClearOfTheTalk(const ChipComponent& chip, const std::string& shot, bool withItsSign = false) {
    player_.Frames(20);
    const String window = R::Window::ImgWindowTalk()->GetFullName();
    // Other pictures drawn after it, such as a full-screen one of the GPU's, lie outside the window's box.
    std::optional<RectangleF> talk, box;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture) return;
      if (drawn.name == window) box = Union(box, drawn.box);
      if (!box || !Within(Expanded(*box), drawn.box)) return;
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) talk = Union(talk, *shown);
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(talk);
    Shot(shot);

    ASSERT_TRUE(chip.ShownPictureArea());
    const RectangleF drawn = DrawnStall(chip);
    EXPECT_FALSE(Overlap(drawn, *talk)) << "the stall at " << drawn.left << "," << drawn.top << " to " << drawn.right
                                        << "," << drawn.bottom << " lies under the talk at " << talk->left << ","
                                        << talk->top << " to " << talk->right << "," << talk->bottom;
    const float windowHeight = static_cast<float>(GetParam().height);
    EXPECT_GE(drawn.top, 0.f);
    EXPECT_LE(drawn.bottom, windowHeight);
    if (!withItsSign) return;
    ASSERT_TRUE(chip.BadgeArea()) << "the sold-out stall shows no red sign";
    const RectangleF sign = Drawn(*chip.BadgeArea());
    EXPECT_FALSE(Overlap(sign, *talk)) << "the red sign at " << sign.left << "," << sign.top << " to " << sign.right
                                       << "," << sign.bottom << " lies under the talk at " << talk->left << ","
                                       << talk->top << " to " << talk->right << "," << talk->bottom;
    EXPECT_GE(sign.top, 0.f);
    EXPECT_LE(sign.bottom, windowHeight);
  }

  // A click of the mouse at a point of the park's view, in its own units, pressed and let go over a frame.
  void ClickAt(const Point& onView) {
    auto& hand = static_cast<HeadlessWindow&>(Window::Current());
    const float perUnit = ParkHost::Current().ViewScaleRatio() / 100;
    hand.MoveMouse(static_cast<float>(onView.X) * perUnit, static_cast<float>(onView.Y) * perUnit);
    player_.Frames(1);
    hand.Press(KeyCode::MouseLeft);
    player_.Frames(1);
    hand.Release(KeyCode::MouseLeft);
    player_.Frames(2);
  }
  static Point MiddleOf(const ChipComponent& chip) {
    const RectangleF shown = chip.ShownPictureArea().value_or(RectangleF{});
    return World::Current().GetCamera().ToScreenPosition(
        PointF((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2));
  }
  static bool IsAnyRowShown() { return World::Current().GetSystem<ButtonSystem>().IsRowShown(); }
  void ReadTheTalks() {
    const FormManager& forms = FormManager::GetInstance();
    player_.WaitUntil("the talks to be read", [&] {
      if (forms.GetTopForm()->GetTypeName() != String(u"SubFormTalkSub")) return true;
      player_.Key("enter");
      return false;
    });
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"},
                  .size = GetParam(),
                  .gpu = std::getenv("LOOK_UNDER_TALK_SHOTS") != nullptr}};
};

TEST_P(LookUnderTalkTest, TheSoldOutStallStandsClearOfTheTalkThatExplainsItAndComesBackToTheMiddleAfter) {
  const ChipComponent& chip = SellOut();
  const PointF place = AppData::GetInstance().FlagFacilities_[GameFlag::FirstOutOfStock];
  player_.WaitForForm("SubFormTalkSub");
  ExpectClearOfTheTalk(chip, "talk");

  player_.Settle();
  player_.Frames(30);
  Shot("after");
  const Camera& camera = World::Current().GetCamera();
  EXPECT_EQ(camera.Cursor(), Point(place)) << "the look's place is still the marked one";
  const Size view = ParkHost::Current().ParkViewSize();
  EXPECT_EQ(camera.ToScreenPosition(place), Point(view.Width / 2, view.Height / 2))
      << "the view comes back to centre the stall once the talk has gone";
}

// The talk asks the player to see the stall's red sign, which hangs on its front: the sign stands clear of the talk
// with the stall, also where it reaches past the stall's picture.
TEST_P(LookUnderTalkTest, TheRedSignOfTheSoldOutStallStandsClearOfTheTalkThatPointsAtIt) {
  const ChipComponent& chip = SellOut(std::nullopt, false, /*emptied=*/true);
  player_.WaitForForm("SubFormTalkSub");
  ExpectClearOfTheTalk(chip, "sign", /*withItsSign=*/true);
}

// The stall sells out at the hour that another event's talk comes due too, as the evening's does: the look begins, the
// other talk comes over the park and is read and closed, and only then does the talk about the stall come. The room
// left for it is its own, and the view is not taken back to centre the stall when the other talk closes.
TEST_P(LookUnderTalkTest, TheSoldOutStallStandsClearOfItsTalkWhenAnotherTalkComesAndGoesBetweenTheLookAndIt) {
  const ChipComponent& chip = SellOut();
  AppData::GetInstance().ExecuteScript(Data::Event[Rows::Event::kFirstTopLevel].execScript, {}, 0, String(), -1);
  player_.WaitForForm("SubFormTalkSub");
  const FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> other = forms.GetTopForm();
  player_.WaitUntil("the other talk to be read and closed", [&] {
    if (forms.GetTopForm() != other) return true;
    player_.Key("enter");
    return false;
  });
  player_.WaitForForm("SubFormTalkSub");
  ASSERT_NE(forms.GetTopForm(), other);
  ExpectClearOfTheTalk(chip, "talk-after-another");
}

// Looked at closely, the stall is too tall for the room above the talk and below it, and too wide for the room beside
// it. Its roof ran up into the row of the top bar, by the guests' box and the money's; it now stands where the talk
// covers least of it, clear of the bar's boxes and the point stocks, and whole in the window. Sold out, its red sign
// reaches above its roof, and the sign stands clear of them too: a little closer than the stall alone needs, the sign
// stood under the bar's money box.
void StallLookedAtCloselyStandsClearOfTheBars(LookUnderTalkTest& test, int scale, bool soldOut) {
  const ChipComponent& chip = test.SellOut(scale, false, soldOut);
  test.player_.WaitForForm("SubFormTalkSub");
  test.player_.Frames(20);
  test.Shot((soldOut ? "close-sold-out-" : "close-") + std::to_string(scale));
  ASSERT_TRUE(chip.ShownPictureArea());
  std::vector<std::pair<std::string, RectangleF>> shown{{"the stall", LookUnderTalkTest::DrawnStall(chip)}};
  if (soldOut) {
    ASSERT_TRUE(chip.BadgeArea()) << "the sold-out stall shows no red sign";
    shown.emplace_back("its red sign", LookUnderTalkTest::Drawn(*chip.BadgeArea()));
  }
  const float perUnit = ParkHost::Current().ViewScaleRatio() / 100;
  const Ref<SubFormStatusBarSub> bar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>();
  ASSERT_TRUE(bar);
  for (const auto& [what, drawn] : shown) {
    const std::string at = what + " at " + std::to_string(drawn.left) + "," + std::to_string(drawn.top) + " to " +
                           std::to_string(drawn.right) + "," + std::to_string(drawn.bottom);
    for (const Rect& band : bar->Bands(ParkHost::Current().ParkViewSize().Width)) {
      const RectangleF box{band.X * perUnit, band.Y * perUnit, band.Right() * perUnit, band.Bottom() * perUnit};
      EXPECT_FALSE(Overlap(drawn, box)) << at << " lies under the bar at " << box.left << "," << box.top << " to "
                                        << box.right << "," << box.bottom;
    }
    EXPECT_GE(drawn.top, 0.f) << at;
    EXPECT_LE(drawn.bottom, static_cast<float>(test.GetParam().height)) << at;
  }
}

constexpr int kClose = 150;
constexpr int kALittleClose = 110;

TEST_P(LookUnderTalkTest, AStallLookedAtCloselyStandsClearOfTheBarsBesideTheTalk) {
  StallLookedAtCloselyStandsClearOfTheBars(*this, kClose, /*soldOut=*/false);
}

TEST_P(LookUnderTalkTest, ASoldOutStallLookedAtCloselyStandsClearOfTheBarsWithItsRedSign) {
  StallLookedAtCloselyStandsClearOfTheBars(*this, kALittleClose, /*soldOut=*/true);
}

// The look and the talk are the park's doing: a click that the player aimed at the view before them would pick what
// the view has moved under the pointer since. While the look moves, while it waits for its talk, as the talk comes up
// and while the view glides back after it, a click on the map picks nothing; once the view is at rest, it does.
void ClicksOnTheMapPickNothingAroundTheTalk(LookUnderTalkTest& test, bool sharpBehind) {
  std::optional<SharpTalks> sharp;
  if (sharpBehind) sharp.emplace(Data::Event[Rows::Event::kFirstSellOut].execScript);
  const ChipComponent& chip = test.SellOut();
  // A click a few frames apart from the look's start on, until the talk is up.
  int clicks = 0;
  while (FormManager::GetInstance().GetTopForm()->GetTypeName() != String(u"SubFormTalkSub")) {
    ASSERT_LT(clicks, 100) << "the talk never came";
    test.ClickAt(LookUnderTalkTest::MiddleOf(chip));
    ++clicks;
    EXPECT_FALSE(LookUnderTalkTest::IsAnyRowShown()) << "click " << clicks << " picked the stall";
  }
  EXPECT_GT(clicks, 2);

  test.ReadTheTalks();
  const Camera& camera = World::Current().GetCamera();
  test.player_.WaitUntil("the view to glide back", [&] { return camera.IsGliding(); });
  test.ClickAt(LookUnderTalkTest::MiddleOf(chip));
  EXPECT_FALSE(LookUnderTalkTest::IsAnyRowShown()) << "the click picked what the gliding view held under the pointer";
  test.player_.Frames(30);
  const PointF place = AppData::GetInstance().FlagFacilities_[GameFlag::FirstOutOfStock];
  const Size view = ParkHost::Current().ParkViewSize();
  EXPECT_EQ(camera.ToScreenPosition(place), Point(view.Width / 2, view.Height / 2)) << "the view stopped short";
  test.ClickAt(LookUnderTalkTest::MiddleOf(chip));
  EXPECT_TRUE(LookUnderTalkTest::IsAnyRowShown()) << "a click on the stall at rest picks it";
}

TEST_P(LookUnderTalkTest, AClickOnTheMapPicksNothingWhileTheViewIsTheParksOwnAroundATalkOverABlurredPark) {
  ClicksOnTheMapPickNothingAroundTheTalk(*this, /*sharpBehind=*/false);
}

TEST_P(LookUnderTalkTest, AClickOnTheMapPicksNothingWhileTheViewIsTheParksOwnAroundATalkOverASharpPark) {
  ClicksOnTheMapPickNothingAroundTheTalk(*this, /*sharpBehind=*/true);
}

// A click that comes as the look begins reaches the view that the player saw, and the look waits for the hand to rest.
// That click let go of the look's hold on the map, so that one after the look had come picked the stall it moved there.
TEST_P(LookUnderTalkTest, ALookThatAClickPutOffHoldsTheMapOnceItHasCome) {
  const ChipComponent& chip = SellOut(std::nullopt, /*inTheParksStep=*/true);
  const Camera& camera = World::Current().GetCamera();
  player_.WaitUntil("the look to begin", [&] { return camera.IsMoving(); });
  const Size view = ParkHost::Current().ParkViewSize();
  ClickAt(Point(view.Width / 2, view.Height / 2));
  ASSERT_TRUE(camera.IsMovePutOff()) << "the click did not put the look off";
  // What that click picked, on the view as it was, is let go.
  World::Current().GetSystem<ButtonSystem>().ClearButtons();
  player_.WaitUntil("the look to come", [&] { return !camera.IsMovePutOff() && !camera.IsMoving(); });
  ASSERT_NE(FormManager::GetInstance().GetTopForm()->GetTypeName(), String(u"SubFormTalkSub"));
  ClickAt(MiddleOf(chip));
  EXPECT_FALSE(IsAnyRowShown()) << "the click picked the stall that the look had brought under the pointer";
}

// The player goes on to place a ride while the look waits for its talk, whose script waits in turn until the park is
// plain again: the map is theirs to drag meanwhile.
TEST_P(LookUnderTalkTest, APlayerWhoGoesOnToPlaceARideBeforeTheTalkDragsTheMap) {
  SellOut();
  const Camera& camera = World::Current().GetCamera();
  player_.WaitUntil("the look to end", [&] { return !camera.IsMoving(); });
  ASSERT_TRUE(camera.HoldsTheMap());
  GameForm::GetInstance().ChangeToBuildState(Rows::Chip::kTeacups);
  player_.Frames(30);
  ASSERT_EQ(GameForm::GetInstance().CurrentState(), GameForm::STATE_BUILD);
  const Point before(camera.Position());
  const auto width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
  player_.Drag(width * 0.15f, height * 0.75f, width * 0.35f, height * 0.65f);
  player_.Frames(5);
  EXPECT_NE(Point(camera.Position()), before) << "the drag did not move the map";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LookUnderTalkTest, testing::Values(PixelSize{1280, 800}, PixelSize{720, 1280}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace merrow
