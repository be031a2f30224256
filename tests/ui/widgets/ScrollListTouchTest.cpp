#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeGuard.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/Flick.h"
#include "ui/widgets/KeyFocus.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

using Click = ScrollList::RESULT_ONCLICK;

// Seven elements in two columns of 50 × 20, two lines in view, at (100, 100), with touch margins of 4, 3, 6 and 5 on
// the left, top, right and bottom.
class ScrollListTouchTest : public testing::Test {
 protected:
  ScrollListTouchTest() {
    list.MarginTouch = {4, 3, 6, 5};
    list.SetTouchRect({100, 100, 100, 40}, false);
  }

  Click Touch(int type, int x, int y, int dx = 0, int dy = 0) {
    TouchEvent e(type, nullptr);
    e.x = x;
    e.y = y;
    e.dx = dx;
    e.dy = dy;
    return list.OnTouchEvent(e, /*windowScale=*/100);
  }
  // The element that a press there selects, or -1.
  int PressedAt(int x, int y) {
    list.SelectType = ScrollList::SELECT_TYPE::DOWN;
    list.selectedId_ = -1;
    return Touch(TouchEvent::TYPE_DOWN, x, y) == Click::CHANGE_SELECT ? list.GetSelectId() : -1;
  }

  ScrollList list{{.count = 7, .columns = 2, .rows = 2, .cellWidth = 50, .cellHeight = 20}, 0};
};

TEST_F(ScrollListTouchTest, APressFindsTheCellUnderItAndTheRimCellsReachIntoTheMargins) {
  struct Case {
    int x, y, id;
  };
  for (const auto [x, y, id] : {
           Case{101, 101, 0}, Case{149, 119, 0}, Case{151, 101, 1}, Case{120, 121, 2}, Case{199, 139, 3},
           Case{150, 110, 1},                      // The line between two cells belongs to the later one.
           Case{97, 110, 0}, Case{96, 110, -1},    // Inside the left margin, and on its edge.
           Case{205, 125, 3}, Case{206, 125, -1},  // The right one.
           Case{120, 98, 0}, Case{120, 97, -1},    // The top.
           Case{170, 144, 3}, Case{170, 145, -1},  // The bottom.
       }) {
    EXPECT_EQ(PressedAt(x, y), id) << x << "," << y;
  }

  // Scrolled to the end, the place of an eighth element answers nothing.
  list.SetScroll(2);
  EXPECT_EQ(PressedAt(120, 101), 4);
  EXPECT_EQ(PressedAt(120, 121), 6);
  EXPECT_EQ(PressedAt(170, 121), -1);
}

TEST_F(ScrollListTouchTest, TheTouchPaddingWidensOnlyTheListsMadeAfterIt) {
  ScrollList::SetTouchPadding(2, 1, 3, 4);
  const ScopeGuard restore([] { ScrollList::SetTouchPadding(0, 0, 0, 0); });
  ScrollList padded({.count = 7, .columns = 2, .rows = 2, .cellWidth = 50, .cellHeight = 20}, 1);
  padded.AddTouchMargins({4, 3, 6, 5});
  EXPECT_EQ((std::array{padded.MarginTouch.left, padded.MarginTouch.top, padded.MarginTouch.right,
                        padded.MarginTouch.bottom}),
            (std::array{6, 4, 9, 9}));
  padded.SetTouchRect({100, 100, 100, 40}, false);
  padded.SelectType = ScrollList::SELECT_TYPE::DOWN;
  TouchEvent e(TouchEvent::TYPE_DOWN, nullptr);
  e.x = 95;
  e.y = 110;
  EXPECT_EQ(padded.OnTouchEvent(e, /*windowScale=*/100), Click::CHANGE_SELECT);
  EXPECT_EQ(padded.GetSelectId(), 0);
  EXPECT_EQ(PressedAt(95, 110), -1);  // Made before the padding.
}

TEST_F(ScrollListTouchTest, ByDefaultAReleaseSelectsEvenOnTheFirstTapOfAListThatCannotScroll) {
  list.SetDrawsScrollBar(false);
  ASSERT_EQ(list.GetState(), ScrollList::STATE::START);
  EXPECT_EQ(Touch(TouchEvent::TYPE_DOWN, 170, 121), Click::NONE);
  EXPECT_EQ(list.GetSelectId(), -1);
  EXPECT_EQ(Touch(TouchEvent::TYPE_UP, 170, 121), Click::CHANGE_SELECT);
  EXPECT_EQ(list.GetSelectId(), 3);
  // The same cell again changes nothing; the owner chooses it through its own region.
  Touch(TouchEvent::TYPE_DOWN, 170, 121);
  EXPECT_EQ(Touch(TouchEvent::TYPE_UP, 170, 121), Click::NONE);
}

TEST_F(ScrollListTouchTest, APressThatBecomesADragSelectsNothingOnRelease) {
  EXPECT_EQ(Touch(TouchEvent::TYPE_DOWN, 120, 121), Click::NONE);
  EXPECT_EQ(list.GetState(), ScrollList::STATE::PUSH);
  Touch(TouchEvent::TYPE_DRAG, 120, 111, 0, -10);
  EXPECT_EQ(list.GetState(), ScrollList::STATE::PUSH);  // Ten pixels are slack.
  Touch(TouchEvent::TYPE_DRAG, 120, 110, 0, -1);
  EXPECT_EQ(list.GetState(), ScrollList::STATE::DRAG);
  EXPECT_EQ(Touch(TouchEvent::TYPE_UP, 120, 110), Click::NONE);
  EXPECT_EQ(list.GetSelectId(), -1);
  EXPECT_EQ(list.GetState(), ScrollList::STATE::AUTO_SCROLL);
}

// A list that selects on the press, as the screens' lists do: the press that becomes a drag selected its cell, and the
// cursor went there with it. The drag lets go of both, so that the list comes to rest with no cell selected; a cursor
// that shows is the keyboard's, and keeps its cell.
TEST_F(ScrollListTouchTest, ACellPressedAtTheStartOfADragIsNoLongerSelectedOnceTheListComesToRest) {
  for (const bool cursorShown : {false, true}) {
    SCOPED_TRACE(cursorShown ? "shown cursor" : "hidden cursor");
    ScrollList dragged{{.count = 7, .columns = 2, .rows = 2, .cellWidth = 50, .cellHeight = 20}, 0};
    dragged.SetTouchRect({100, 100, 100, 40}, false);
    dragged.SelectType = ScrollList::SELECT_TYPE::DOWN;
    const Ref<KeyFocus> focus = New<KeyFocus>();
    dragged.SetKeyFocus(*focus);
    focus->isVisible_ = cursorShown;
    // The hand goes up 10 pixels a frame.
    constexpr float kHandSpeed = -300;
    const auto touch = [&](int type, int y, int dy = 0) {
      TouchEvent e(type, nullptr);
      e.x = 120;
      e.y = y;
      e.dy = dy;
      e.handSpeedY = type == TouchEvent::TYPE_DOWN ? 0 : kHandSpeed;
      return dragged.OnTouchEvent(e, /*windowScale=*/100);
    };

    ASSERT_EQ(touch(TouchEvent::TYPE_DOWN, 121), Click::CHANGE_SELECT);
    ASSERT_EQ(dragged.GetSelectId(), 2);
    touch(TouchEvent::TYPE_DRAG, 110, -11);
    touch(TouchEvent::TYPE_GRID_DRAG, 100);
    touch(TouchEvent::TYPE_UP, 100);
    ASSERT_EQ(dragged.GetState(), ScrollList::STATE::AUTO_SCROLL);
    for (int frame = 0; frame < 60 && dragged.GetState() != ScrollList::STATE::STAY; ++frame)
      dragged.Update(true, true);
    ASSERT_EQ(dragged.GetState(), ScrollList::STATE::STAY);
    ASSERT_NE(dragged.GetScroll(), 0);
    EXPECT_EQ(dragged.GetSelectId(), cursorShown ? 2 : -1);
  }
}

// A long list flicked up, with the events played as the screen's dispatch brings them. Once the list drags, it holds
// the whole screen with regions of no grid, whose moves come as plain drags, which it leaves, and it follows the hand by
// its ON events.
class FlickedList {
 public:
  static constexpr int kMoveStep = 8, kLine = 20, kBottom = 170;

  FlickedList() {
    list.SetTouchRect({100, 100, 50, 4 * kLine}, false);
    input.Queue(ButtonInput{KeyCode::MouseLeft, true});
    Frame();
  }
  ~FlickedList() { LetGo(); }

  void Send(TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_GRID_DRAG && list.GetState() != ScrollList::STATE::PUSH) e.type = TouchEvent::TYPE_DRAG;
    e.y = kBottom - e.x;
    e.dy = -e.dx;
    e.x = 120;
    e.handSpeedY = -std::exchange(e.handSpeedX, 0.0f);
    list.OnTouchEvent(e, /*windowScale=*/100);
  }
  void Frame() { input.BeginFrame(0, 0); }
  void LetGo() {
    input.ReleaseAll();
    Frame();
  }
  // How far the list goes on from where the hand left it, once it has come to rest.
  int Glide(const std::string& what) {
    const int lifted = list.GetScroll();
    for (int update = 0; update < 60 && list.GetState() != ScrollList::STATE::STAY; ++update) list.Update(true, true);
    EXPECT_EQ(list.GetState(), ScrollList::STATE::STAY) << what;
    return lifted - list.GetScroll();
  }

  Input& input = Input::Current();
  ScrollList list{{.count = 40, .rows = 4, .cellWidth = 50, .cellHeight = kLine}, 0};
};

void ExpectGlide(int glide, bool glides, const std::string& what) {
  if (glides) {
    EXPECT_GE(glide, FlickedList::kLine) << what;
  } else {
    EXPECT_LE(std::abs(glide), FlickedList::kLine / 2) << what << ": only to the nearest line";
  }
}

// The same flick drawn at 15, 30 or 60 frames a second, or with all its moves in one long frame, flings as far. (Left
// unsnapped, the fling is all of the glide; where the drag began, and so the nearest line, depends on the pace.)
TEST(ScrollListFlickTest, AFlickGlidesAsFarAtAnyPaceOfFramesUnlessTheHandStoppedBeforeLettingGo) {
  std::map<std::string, int> at30;  // The unsnapped glide of each release at 30 frames a second.
  Flick::ForEach(FlickedList::kMoveStep, [&](const Flick& flick, bool glides, const std::string& what) {
    for (const bool snaps : {true, false}) {
      FlickedList flicked;
      flicked.list.IsEnableAutoScrollOnRelease = snaps;
      flick.Play([&](TouchEvent& e) { flicked.Send(e); }, [&] { flicked.list.Update(true, true); });
      const int glide = flicked.Glide(what);
      ExpectGlide(glide, glides, what);
      if (snaps || !glides) continue;
      const std::string release = what.substr(what.find(", "));
      if (flick.FramesPerSecond() == 30) at30[release] = glide;
      EXPECT_EQ(glide, at30[release]) << what;
    }
  });
  EXPECT_EQ(at30.size(), 3U);
}

// A touch that ends with no release, as when the window loses the mouse, is taken up by the list's next frame: it
// goes on with the hand's last step only if the hand was still moving a moment before.
TEST(ScrollListFlickTest, ATouchLostWithoutAReleaseGlidesOnlyIfTheHandWasMoving) {
  SteppedClock& clock = SteppedClock::InstallNew();
  for (const auto& [lostAfterMs, glides] : {std::pair<int64_t, bool>{0, true}, {200, false}}) {
    const std::string what = "lost " + std::to_string(lostAfterMs) + " ms after the last move";
    FlickedList flicked;
    Flick(FlickedList::kMoveStep, 30, 0)
        .Play(
            [&](TouchEvent& e) {
              if (e.type != TouchEvent::TYPE_UP) return flicked.Send(e);
              clock.AdvanceMillis(e.time + lostAfterMs - JSystem::UptimeMillis());
              flicked.LetGo();
            },
            [&] { flicked.list.Update(true, true); });
    ExpectGlide(flicked.Glide(what), glides, what);
  }
}

TEST_F(ScrollListTouchTest, BetweenTwoLinesTheOneShowingAtTheBottomTakesPresses) {
  Touch(TouchEvent::TYPE_DOWN, 120, 130);
  Touch(TouchEvent::TYPE_DRAG, 120, 119, 0, -11);
  Touch(TouchEvent::TYPE_GRID_DRAG, 120, 109);
  ASSERT_EQ(list.GetScroll(), -10);
  Touch(TouchEvent::TYPE_UP, 120, 109);

  EXPECT_EQ(PressedAt(120, 101), 0);  // What shows of the first line.
  EXPECT_EQ(PressedAt(120, 125), 2);
  EXPECT_EQ(PressedAt(170, 135), 5);  // The top half of the third line.
}

}  // namespace
}  // namespace merrow
