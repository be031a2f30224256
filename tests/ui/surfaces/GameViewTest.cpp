#include "framework/app/TouchOption.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "support/WidgetFixture.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

using Option = Ref<TouchOption>;

// The running game's view, with a frame's registration opened by the test between two frames of the game.
class GameViewTest : public WidgetFixture {
 protected:
  GameViewTest() {
    view.ClearTouchComponent();
    view.SetRegistTouch(true);
    // At the view's own scale a region lies where it is drawn.
    g->Scale(view.GetScaleRatio());
  }
  ~GameViewTest() override { view.SetRegistTouch(false); }

  Ref<TouchComponent> Add(int id, int x, int y, int w, int h, int value = 0, Option opt = nullptr) {
    return GameView::AddTouch(*g, id, x, y, w, h, value, std::move(opt));
  }
  static std::array<int, 4> Bounds(const Ref<TouchComponent>& c) { return {c->x, c->y, c->width, c->height}; }
  Ref<TouchComponent> Find(int id) const {
    for (int i = 0; i < view.GetComponentLength(); ++i) {
      if (view.GetComponent(i)->id == id) return view.GetComponent(i);
    }
    return nullptr;
  }

  GameView& view = GameView::GetInstance();
  Ref<Graphics> g = New<Graphics>();
  ScopedValue<bool> quiet_{Config::PRINT, false};
};

TEST_F(GameViewTest, OverlappingRegionsOfOneKindShareTheOverlap) {
  struct Case {
    std::array<int, 4> first, second;
    std::array<int, 4> firstAfter, secondAfter;
  };
  for (const auto [first, second, firstAfter, secondAfter] : {
           // Side by side, equal tops and heights: the left loses half the overlap, the right the rest.
           Case{{10, 10, 20, 10}, {25, 10, 20, 10}, {10, 10, 18, 10}, {28, 10, 17, 10}},
           // The later one registered on the left.
           Case{{25, 10, 20, 10}, {10, 10, 20, 10}, {28, 10, 17, 10}, {10, 10, 18, 10}},
           // Touching edges count, and share nothing.
           Case{{10, 10, 20, 10}, {30, 10, 20, 10}, {10, 10, 20, 10}, {30, 10, 20, 10}},
           // One above the other in the same column.
           Case{{10, 10, 20, 20}, {10, 25, 20, 20}, {10, 10, 20, 18}, {10, 28, 20, 17}},
           // Offset both ways: the smaller overlap is split.
           Case{{10, 10, 40, 10}, {45, 12, 40, 30}, {10, 10, 38, 10}, {48, 12, 37, 30}},
           Case{{10, 10, 40, 40}, {15, 45, 40, 10}, {10, 10, 40, 38}, {15, 48, 40, 7}},
           // Equal overlaps, tops apart: one above the other.
           Case{{10, 10, 40, 10}, {45, 15, 40, 30}, {10, 10, 40, 8}, {45, 18, 40, 27}},
           // Apart.
           Case{{10, 10, 20, 10}, {31, 10, 20, 10}, {10, 10, 20, 10}, {31, 10, 20, 10}},
       }) {
    view.ClearTouchComponent();
    const Ref<TouchComponent> a = Add(GameView::ID_KEYPRESS, first[0], first[1], first[2], first[3], 1);
    const Ref<TouchComponent> b = Add(GameView::ID_KEYPRESS, second[0], second[1], second[2], second[3], 2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Bounds(a), firstAfter) << first[0] << "," << first[1] << " / " << second[0] << "," << second[1];
    EXPECT_EQ(Bounds(b), secondAfter) << first[0] << "," << first[1] << " / " << second[0] << "," << second[1];
  }
}

TEST_F(GameViewTest, OnlyKindsThatCollideAndRegionsOfOnePriorityAreSplit) {
  const auto splits = [&](int id1, Option opt1, int id2, Option opt2) {
    view.ClearTouchComponent();
    const Ref<TouchComponent> a = Add(id1, 10, 10, 20, 10, 1, std::move(opt1));
    Add(id2, 25, 10, 20, 10, 2, std::move(opt2));
    return a->width != 20;
  };
  EXPECT_TRUE(splits(GameView::ID_KEYPRESS, nullptr, GameView::ID_KEYPRESS, nullptr));
  // Two kinds that each keep clear of their own kind still overlap each other.
  EXPECT_FALSE(splits(GameView::ID_KEYPRESS, nullptr, GameView::ID_KEYDOWN, nullptr));
  EXPECT_FALSE(splits(GameView::ID_KEYCLICK, nullptr, GameView::ID_KEYCLICK, nullptr));
  EXPECT_FALSE(splits(GameView::ID_KEYPRESS, nullptr, GameView::ID_KEYPRESS,
                      TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY)));
  // A region's own collision bits add kinds that it keeps clear of, either way round.
  Option keepsClear = TouchOption::Create();
  keepsClear->collisionBits = Bit(GameView::ID_KEYCLICK);
  EXPECT_TRUE(splits(GameView::ID_KEYCLICK, nullptr, GameView::ID_KEYPRESS, keepsClear));
}

TEST_F(GameViewTest, RegistrationIsRefusedOutsideAFrameAndTakesNegativeValuesInARelease) {
  EXPECT_TRUE(Add(GameView::ID_KEYPRESS, 100, 100, 20, 10, -5));
  EXPECT_TRUE(Add(GameView::ID_KEYPRESS, 200, 10, 20, 10, 0, TouchOption::Create(TouchOption::FLAG_CANCEL_COMPONENT)) ==
              nullptr);
  // Clamped to the screen.
  const Ref<TouchComponent> edge = Add(GameView::ID_KEYPRESS, -10, -10, 30, 30);
  EXPECT_EQ(Bounds(edge), (std::array{0, 0, 20, 20}));
  view.SetRegistTouch(false);
  EXPECT_TRUE(Add(GameView::ID_KEYPRESS, 10, 50, 20, 10) == nullptr);
  EXPECT_EQ(view.GetComponentLength(), 2);
}

TEST_F(GameViewTest, ASecondMessageCallbackForOneRegionInAFrameIsAnError) {
  const Ref<TouchComponent> button = Add(GameView::ID_BUTTON_MSG, 10, 10, 20, 10, 3);
  ASSERT_TRUE(button);
  view.AddMsgCallback(*button, [](int) {});
  EXPECT_ANY_THROW(view.AddMsgCallback(*button, [](int) {}));
  view.BeginTouchRegist(*g);
  view.AddMsgCallback(*button, [](int) {});  // A new frame forgets them.
}

TEST_F(GameViewTest, TheEndOfAFrameStretchesAListsEndsAndLetsAMarkerBeCancelled) {
  // Four rows of a list whose bar says that all of them fit.
  List<Ref<TouchComponent>> rows;
  for (int i = 0; i < 4; ++i) rows.Add(Add(GameView::ID_SLIST, 100, 40 + 30 * i, 80, 30, GameView::VALUE_SELECT | i));
  const Ref<TouchComponent> bar =
      Add(GameView::ID_VSCROLLBAR, 200, 40, 6, 120, GameView::VALUE_SCROLL, TouchOption::Create(Array<int>{4, 4}));
  ASSERT_TRUE(bar);
  List<std::array<int, 4>> before;
  for (const Ref<TouchComponent>& row : rows) before.Add(Bounds(row));
  const int barX = bar->x;
  Add(GameView::ID_KEYPRESS, 10, 200, 20, 10, 0, TouchOption::Create(TouchOption::FLAG_MARKER));

  view.EndTouchRegist(*g);

  const auto moved = [&](int row, int dy, int dh) {
    const auto [x, y, w, h] = before[row];
    return std::array{x, y + dy, w + 20, h + dh};
  };
  EXPECT_EQ(Bounds(rows[0]), moved(0, -10, 10));
  EXPECT_EQ(Bounds(rows[1]), moved(1, 0, 0));
  EXPECT_EQ(Bounds(rows[2]), moved(2, 0, 0));
  EXPECT_EQ(Bounds(rows[3]), moved(3, 0, 10));
  EXPECT_EQ(bar->x, barX + 20);
  EXPECT_TRUE(bar->option->Check(TouchOption::FLAG_MIN_PRIORITY));
  // Nobody touches the list, so no scroll buttons.
  EXPECT_FALSE(Find(GameView::ID_VSCROLLBTN));
  const Ref<TouchComponent> unmarker = Find(GameView::ID_UNMARKER);
  ASSERT_TRUE(unmarker);
  EXPECT_EQ(Bounds(unmarker), (std::array{0, 0, view.GetGameWidth(), view.GetGameHeight()}));
  EXPECT_TRUE(unmarker->option->Check(TouchOption::FLAG_THROUGH));
}

}  // namespace
}  // namespace merrow
