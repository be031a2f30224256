#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Argb.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/mascots/SubFormMascotHaggleSub.h"
#include "screens/mascots/SubFormStaffCreateSub.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

// Every element that a screen draws in one frame, a list's once for each row, in the order they were drawn.
struct Drawn {
  editor::Rect box;
  bool fills;
  int color;
  int depth = 0;
  const ElementNode* node = nullptr;
};

// What an element held: the entries drawn just before it and one level deeper.
std::vector<Drawn> ChildrenOf(const std::vector<Drawn>& drawn, const Drawn& parent) {
  std::vector<Drawn> children;
  const auto at = std::ranges::find(drawn, parent.node, &Drawn::node);
  for (auto it = std::make_reverse_iterator(at); it != drawn.rend() && it->depth > parent.depth; ++it) {
    if (it->depth == parent.depth + 1) children.insert(children.begin(), *it);
  }
  return children;
}

// The elements that hold it, the nearest first.
std::vector<Drawn> AncestorsOf(const std::vector<Drawn>& drawn, const Drawn& child) {
  std::vector<Drawn> ancestors;
  int depth = child.depth;
  for (auto it = std::ranges::find(drawn, child.node, &Drawn::node); it != drawn.end(); ++it) {
    if (it->depth < depth) {
      ancestors.push_back(*it);
      depth = it->depth;
    }
  }
  return ancestors;
}

bool Contains(const editor::Rect& outer, const editor::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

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
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int depth) {
      if (node.bounds) drawn.push_back({*node.bounds, node.FillsRectangle(), node.color.At(kNoRow), depth, &node});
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

// The shop, staff and mascot screens lay every gradient in bands two pixels high.
TEST_F(LayoutDetailsTest, ShopStaffAndMascotGradientsStepByTwoPixels) {
  struct Case {
    String screen;
    int gradients;  // At least this many are drawn.
  };
  const Case cases[] = {{u"ObjInfo", 1}, {u"GoodsList", 1}, {u"StaffChange", 2}, {u"StaffCreate", 2},
                        {u"MascotInfo", 1}};
  for (const Case& c : cases) {
    std::vector<int> bands;
    for (const Drawn& d : DrawnBy(c.screen)) {
      if (d.node->GradientBandHeight() != 0) bands.push_back(d.node->GradientBandHeight());
    }
    EXPECT_GE(static_cast<int>(bands.size()), c.gradients) << c.screen.ToUtf8();
    EXPECT_TRUE(std::ranges::all_of(bands, [](int band) { return band == 2; })) << c.screen.ToUtf8();
  }
}

TEST_F(LayoutDetailsTest, WindowsKeepTheirPiecesWhereTheyAreDeclared) {
  {
    const std::vector<Drawn> houses = DrawnBy(u"StaffHouseList");
    const std::vector<Drawn> window = Sized(houses, 240, 217), hint = Sized(houses, 220, 30);
    ASSERT_EQ(window.size(), 1u);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(window[0].box.y + 217 - (hint[0].box.y + 30), 3) << "the hint bar stands 3 above the window's bottom";
  }
  {
    const std::vector<Drawn> parade = DrawnBy(u"ParadeSetting");
    const std::vector<Drawn> plate = Sized(parade, 74, 18), caption = Sized(parade, 36, 15),
                             icon = Sized(parade, 32, 32);
    ASSERT_EQ(plate.size(), 1u);
    ASSERT_EQ(caption.size(), 1u);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(caption[0].box.x - plate[0].box.x, 5);
    EXPECT_EQ(icon[0].box.x - plate[0].box.x, -22);
    const std::vector<Drawn> grid = Sized(parade, 215, 129);
    ASSERT_EQ(grid.size(), 1u);
    ASSERT_TRUE(grid[0].node->GetScrollList());
    EXPECT_TRUE(grid[0].node->GetScrollList()->IsKeyFocusSelectEnableOverAllNum_)
        << "the focus may stand on the empty cells of the last row";
  }
  {
    // The candidate's zone icon lies a pixel above its ribbon's middle; the card's zone name a pixel below it.
    const std::vector<Drawn> candidate = DrawnBy(u"MascotInfo"), card = DrawnBy(u"ContractedMascotInfo");
    const std::vector<Drawn> candidateRibbon = Sized(candidate, 103, 17), cardRibbon = Sized(card, 131, 17);
    ASSERT_EQ(candidateRibbon.size(), 1u);
    ASSERT_EQ(cardRibbon.size(), 1u);
    const std::vector<Drawn> icon = Sized(ChildrenOf(candidate, candidateRibbon[0]), 16, 16);
    const std::vector<Drawn> zone = Sized(ChildrenOf(card, cardRibbon[0]), 101, 10);
    ASSERT_EQ(icon.size(), 1u);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(icon[0].box.y - candidateRibbon[0].box.y, -1);
    EXPECT_EQ(zone[0].box.y - cardRibbon[0].box.y, 4);
    const std::vector<Drawn> explanation = Sized(card, 216, 23);
    ASSERT_EQ(explanation.size(), 1u);
    EXPECT_EQ(explanation[0].node->lineSpace, 0);
  }
  {
    // The raffle stands on its first frame until the mascot walks in from beyond the backdrop's right edge.
    const std::vector<Drawn> raffle = DrawnBy(u"MascotRaffle");
    const std::vector<Drawn> mascot = Sized(raffle, 36, 45);
    ASSERT_EQ(mascot.size(), 1u);
    for (const Drawn& holder : AncestorsOf(raffle, mascot[0])) {
      EXPECT_TRUE(!holder.node->clips || Contains(holder.box, mascot[0].box)) << "the mascot is cut off";
    }
  }
}

// A mark drawn beside a picture that it belongs to keeps clear of that picture's pixels: a skill level beside its
// stars hides none of them, nor a parade card's NEW the season's rosette on the same corner.
TEST_F(LayoutDetailsTest, LevelsAndMarksKeepClearOfThePicturesBesideThem) {
  struct Case {
    String screen, picture;
  };
  for (const Case& c : {Case{u"ContractedMascotInfo", u"gauge_skill"}, Case{u"RaisedMascotInfo", u"gauge_skill"},
                       Case{u"ParadeSetting", u"ico16x16_goods_com"}}) {
    player.CloseAll();
    player.Open(c.screen);
    player.Frames(40);
    for (const DrawnOverlap& overlap : player.Overlaps()) {
      EXPECT_FALSE(overlap.kind == DrawnOverlap::Kind::BadgeOverPicture && overlap.first.name.Contains(c.picture))
          << c.screen << ": " << overlap.ToString();
    }
  }
}

// A ride's details: the research gauge's pips lie whole on the ride's picture, not on its frame, and the point's icon
// keeps clear of the name's box beside it.
TEST_F(LayoutDetailsTest, TheDetailsGaugeLiesOnThePictureAndThePointIconBesideTheName) {
  const String star = R::Icon::ImgResearchStar()->GetFullName();
  std::vector<RectangleF> stars, pictures;
  player.CloseAll();
  player.Open(u"AttractionInfo");
  player.Frames(40);
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind != DrawnBox::Kind::Picture) return;
    if (drawn.name == star) stars.push_back(drawn.box);
    if (drawn.name.View().starts_with(u"thumb_")) pictures.push_back(drawn.box);
  };
  std::vector<Drawn> drawn;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int depth) {
    if (node.bounds) drawn.push_back({*node.bounds, node.FillsRectangle(), node.color.At(kNoRow), depth, &node});
  };
  const ScopeGuard stopWatching([] {
    drawnBoxObserver = nullptr;
    ElementNode::drawObserver_ = nullptr;
  });
  player.Frames(1);
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_FALSE(stars.empty()) << "a ride below its highest level shows its gauge";
  for (const RectangleF& pip : stars) {
    EXPECT_TRUE(pip.left >= pictures[0].left && pip.right <= pictures[0].right && pip.top >= pictures[0].top &&
                pip.bottom <= pictures[0].bottom)
        << "a pip at " << pip.left << "," << pip.top << "," << pip.right << "," << pip.bottom << " leaves the picture at "
        << pictures[0].left << "," << pictures[0].top << "," << pictures[0].right << "," << pictures[0].bottom;
  }
  const std::vector<Drawn> icons = [&] {
    std::vector<Drawn> found;
    std::ranges::copy_if(drawn, std::back_inserter(found), [](const Drawn& d) {
      return d.node->sheet.At(kNoRow) == R::Icon::SEB_ICO16X16_POINT.index && d.box.y < 60;
    });
    return found;
  }();
  const std::vector<Drawn> names = Sized(drawn, 116, 20);
  ASSERT_EQ(icons.size(), 1u);
  ASSERT_FALSE(names.empty());
  EXPECT_LT(icons[0].box.x + icons[0].box.width, names[0].box.x) << "the icon runs into the name's box";
}

// The negotiation with its assistant's talk switched on from outside.
class TalkingHaggle : public SubFormMascotHaggleSub {
 public:
  using SubFormMascotHaggleSub::evAnimeVisible_;
  using SubFormMascotHaggleSub::SubFormMascotHaggleSub;
};

TEST_F(LayoutDetailsTest, OnTheWholeStageTheTalkingAssistantTakesTheStillOnesPlace) {
  player.CloseAll();
  const Ref<TalkingHaggle> haggle = New<TalkingHaggle>(Data::Mascot.begin()->id);
  FormManager::GetInstance().Push(haggle);
  player.Frames(40);
  haggle->GotoTimeLineFrame(SubFormMascotHaggle::Result, false);
  haggle->evAnimeVisible_ = true;
  std::vector<int> assistants;  // The sheets of the 30 x 30 figures drawn.
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (node.bounds && node.bounds->width == 30 && node.bounds->height == 30)
      assistants.push_back(node.sheet.At(kNoRow));
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player.Frames(1);
  EXPECT_EQ(assistants, std::vector<int>{R::Ev::SEB_MASCOT_CHARA00.index});
}

// A new mascot's card with every point spent, so that its OK shows.
class SpentMascotCard : public SubFormStaffCreateSub {
 public:
  using SubFormStaffCreateSub::pointLeft_;
  using SubFormStaffCreateSub::SubFormStaffCreateSub;
};

TEST_F(LayoutDetailsTest, TheNewMascotsOkSitsOnItsButtonsMiddle) {
  player.CloseAll();
  const Ref<SpentMascotCard> card = New<SpentMascotCard>(Data::Mascot.begin()->charaId, 0);
  FormManager::GetInstance().Push(card);
  player.Frames(40);
  card->pointLeft_ = 0;
  player.Frames(1);
  std::vector<Drawn> drawn;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int depth) {
    if (node.bounds) drawn.push_back({*node.bounds, node.FillsRectangle(), node.color.At(kNoRow), depth, &node});
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player.Frames(1);
  const std::vector<Drawn> button = Sized(drawn, 94, 24);
  ASSERT_EQ(button.size(), 1u);
  const std::vector<Drawn> caption = ChildrenOf(drawn, button[0]);
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].box.y - button[0].box.y, 24 / 2);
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
