#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "R/Com.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Argb.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

// Every element that a screen draws in one frame, a list's once for each row, in the order they were drawn.
struct Drawn {
  editor::Rect box;
  bool fills;
  int color;
};

std::vector<Drawn> Sized(const std::vector<Drawn>& drawn, int width, int height) {
  std::vector<Drawn> found;
  std::ranges::copy_if(drawn, std::back_inserter(found),
                       [&](const Drawn& d) { return d.box.width == width && d.box.height == height; });
  return found;
}

class LayoutDetailsTest : public testing::Test {
 protected:
  void SetUp() override {
    player.NewPark();
    GrowSamplePark(8);
    player.Until(10);
  }

  std::vector<Drawn> DrawnBy(const String& screen) {
    player.CloseAll();
    player.Open(screen);
    player.Frames(40);
    std::vector<Drawn> drawn;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
      if (node.bounds) drawn.push_back({*node.bounds, node.FillsRectangle(), node.color.At(kNoRow)});
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player.Frames(1);
    return drawn;
  }

  TempPlayerFolder folder;
  Player player{{}};
};

// Sizes and places as the screens declare them; the pictures themselves are seen in screenshots.
TEST_F(LayoutDetailsTest, ScreensDrawTheirOutlinesAndPlaces) {
  const std::vector<Drawn> comment = Sized(DrawnBy(u"EventResult"), 160, 50);
  EXPECT_TRUE(std::ranges::any_of(comment, [](const Drawn& d) { return !d.fills && d.color == Rgb(163, 163, 163); }))
      << "the event result's comment has no grey outline";

  S::Int(SAVEI_RANK_PRESENTED) = S::Int(SAVEI_RANK) + 1;
  const std::vector<Drawn> goals = Sized(DrawnBy(u"RankUpInfo"), 215, 20);
  EXPECT_FALSE(goals.empty());
  EXPECT_TRUE(std::ranges::all_of(goals, &Drawn::fills)) << "the rank-up goals stand on no white fill";

  const std::vector<Drawn> bonus = DrawnBy(u"AttractionBonusConfirmation");
  // The picture's frame and the thumbnail in it are both 78 x 58.
  const std::vector<Drawn> name = Sized(bonus, 25, 12), picture = Sized(bonus, 78, 58), panel = Sized(bonus, 181, 105);
  if (name.size() == 1 && !picture.empty() && panel.size() == 1) {
    // A label is written centred on its point.
    EXPECT_NEAR(name[0].box.x, picture[0].box.x + picture[0].box.width / 2.0, 1);
    EXPECT_EQ(name[0].box.y - panel[0].box.y, 12);
    EXPECT_EQ(picture[0].box.y - panel[0].box.y, 3);
  } else {
    ADD_FAILURE() << "the bonus name is not a 25 x 12 label over a 78 x 58 picture";
  }
}

// A screen that slides in, with a figure that steps at every update.
class SlidingScreen : public LayoutForm {
 public:
  using LayoutForm::IsFading;

 protected:
  Layout Declare() override {
    using namespace layout;
    return Layout().FadeIn(ScreenEffectType::CURTAIN).Children({Sprite(R::Com::SEB_CHARA_JUMP).StepEvery()});
  }
};

using CurtainTest = ScreenFixture;

TEST_F(CurtainTest, AScreensFiguresMoveWhileItSlidesIn) {
  const Ref<SlidingScreen> screen = New<SlidingScreen>();
  FormManager::GetInstance().Push(screen);
  // The drawn frames on which the figure had moved on.
  std::pair<int, int> last;
  int moves = 0;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    if (&form != screen.Get() || node.stepEvery == 0) return;
    const std::pair now{node.runningFrame, node.loopNum};
    moves += now != std::exchange(last, now);
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  constexpr int kFrames = SubFormEx::START_SCREEN_EFFECT_FRAME / 2;
  player_.Frames(kFrames);
  EXPECT_TRUE(screen->IsFading());
  EXPECT_GE(moves, kFrames - 2);
}

}  // namespace
}  // namespace merrow
