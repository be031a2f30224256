#include <gtest/gtest.h>

#include <vector>

#include "support/WidgetFixture.h"
#include "ui/widgets/KeyFocus.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using ID = Key::ID;

KeyFocusRect Button(int uid, int x, int y) { return {.bounds = {x, y, 20, 10}, .uId_ = uid, .keyId_ = ID::_1}; }

// A focus of its own, fed the rectangles that a screen's draw would collect, over the running game's view.
class KeyFocusTest : public WidgetFixture {
 protected:
  // One key: the request, the draw that collects, and the update that moves.
  std::optional<KeyFocusRect> Press(ID key, const std::vector<KeyFocusRect>& rects) {
    focus_->OnTouch(key);
    if (focus_->IsCollecting()) {
      focus_->BeginCollecting();
      for (const KeyFocusRect& rect : rects) focus_->Collect(rect);
    }
    return focus_->Update(/*isChangePageByKeyFocusOut=*/false).pressed;
  }
  // Shows the focus on `uid`, as a screen's first key does.
  void FocusOn(int uid, const std::vector<KeyFocusRect>& rects) {
    focus_->firstFocusUid_ = uid;
    Press(ID::DOWN, rects);
    ASSERT_EQ(focus_->GetFocusUId(), uid);
  }

  Ref<KeyFocus> focus_ = New<KeyFocus>();
};

// The next rectangle is chosen by one coordinate in the key's direction, the first collected winning a tie, among
// those that can take the focus.
TEST_F(KeyFocusTest, ChoosesByOneCoordinateAndSkipsWhatCannotTakeTheFocus) {
  const KeyFocusRect focused = Button(1, 100, 100);
  const int beyond = View::Width() + 1;
  struct Case {
    const char* what;
    ID key;
    std::vector<KeyFocusRect> others;
    int expected;
  };
  const Case cases[] = {
      {"a tie goes to the first collected", ID::LEFT, {Button(2, 50, 100), Button(3, 50, 100)}, 2},
      {"the nearest to the left", ID::LEFT, {Button(2, 20, 100), Button(3, 60, 100)}, 3},
      {"never one at the focused x", ID::RIGHT, {Button(2, 100, 100), Button(3, 160, 100)}, 3},
      {"the nearest below", ID::DOWN, {Button(2, 100, 180), Button(3, 100, 140)}, 3},
      {"never a uid of -1", ID::RIGHT, {Button(-1, 130, 100), Button(3, 160, 100)}, 3},
      {"never beyond the right edge", ID::LEFT, {Button(2, 10, 100), Button(3, beyond, 100)}, 2},
      {"never wholly left of the view", ID::LEFT, {Button(2, -25, 100), Button(3, 10, 100)}, 3},
      {"the row before the rest", ID::RIGHT, {Button(2, 120, 40), Button(3, 180, 100)}, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    focus_ = New<KeyFocus>();
    std::vector<KeyFocusRect> rects{focused};
    rects.insert(rects.end(), test.others.begin(), test.others.end());
    FocusOn(1, rects);
    Press(test.key, rects);
    EXPECT_EQ(focus_->GetFocusUId(), test.expected);
  }
}

// Down from the bottom row wraps to the top of the same column, or to the top of all when nothing is drawn in that
// column any more; where leaving downward is forbidden the focus stays.
TEST_F(KeyFocusTest, DownFromTheBottomWrapsUnlessLeavingIsForbidden) {
  const std::vector<KeyFocusRect> column{Button(1, 100, 20), Button(2, 10, 5), Button(3, 100, 160)};
  FocusOn(3, column);
  Press(ID::DOWN, column);
  EXPECT_EQ(focus_->GetFocusUId(), 1);

  const std::vector<KeyFocusRect> elsewhere{Button(4, 60, 40), Button(2, 10, 5)};
  focus_ = New<KeyFocus>();
  FocusOn(3, column);
  Press(ID::DOWN, elsewhere);
  EXPECT_EQ(focus_->GetFocusUId(), 2);

  KeyFocusRect fenced = Button(3, 100, 160);
  fenced.rules.IsEnableMoveToOtherFocus.down = false;
  const std::vector<KeyFocusRect> kept{Button(1, 100, 20), fenced};
  focus_ = New<KeyFocus>();
  FocusOn(3, kept);
  Press(ID::DOWN, kept);
  EXPECT_EQ(focus_->GetFocusUId(), 3);
}

// Without the row preference any rectangle in the key's direction will do, unless that axis takes only its row.
TEST_F(KeyFocusTest, WithoutTheRowPreferenceTakesAnyUnlessTheAxisForbidsIt) {
  const std::vector<KeyFocusRect> rects{Button(1, 100, 100), Button(2, 160, 20)};
  for (const bool onlyInRow : {false, true}) {
    SCOPED_TRACE(onlyInRow ? "only in the row" : "anywhere");
    focus_ = New<KeyFocus>();
    focus_->IsUseHitCheckInNextFocus = false;
    focus_->IsOnlyHitCheckInNextFocusLeftRight = onlyInRow;
    FocusOn(1, rects);
    Press(ID::RIGHT, rects);
    EXPECT_EQ(focus_->GetFocusUId(), onlyInRow ? 1 : 2);
  }
}

// Select on a hidden focus only shows it, select on a rectangle that sends nothing does nothing, and a rectangle that
// turns right into a key presses that key without moving.
TEST_F(KeyFocusTest, SelectAndForcedKeysPressWithoutMoving) {
  KeyFocusRect silent = Button(1, 100, 100);
  silent.keyId_ = ID::MAX;
  KeyFocusRect turning = Button(2, 100, 140);
  turning.rules.ForceOnTouchKeyIdRight = ID::_9;
  const std::vector<KeyFocusRect> rects{silent, turning, Button(3, 160, 140)};

  focus_->firstFocusUid_ = 1;
  EXPECT_FALSE(Press(ID::SELECT, rects));
  EXPECT_TRUE(focus_->isVisible_);
  EXPECT_EQ(focus_->GetFocusUId(), 1);
  EXPECT_FALSE(focus_->OnTouch(ID::SELECT)) << "a rectangle with neither key sends nothing";

  Press(ID::DOWN, rects);
  ASSERT_EQ(focus_->GetFocusUId(), 2);
  const std::optional<KeyFocusRect> pressed = Press(ID::RIGHT, rects);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(pressed->keyId_, ID::_9);
  EXPECT_EQ(focus_->GetFocusUId(), 2);
}

TEST(KeyFocusRectTest, AListElementsCustomKeyCountsItsIndex) {
  const KeyFocusRect row{.customKeyId_ = CUSTOM_KEY_ID::SETTING_LEFT, .scrollListElementId_ = 3};
  EXPECT_EQ(row.CustomKeyId(), CUSTOM_KEY_ID::SETTING_LEFT + 3);
  const KeyFocusRect whole{.customKeyId_ = CUSTOM_KEY_ID::SETTING_LEFT};
  EXPECT_EQ(whole.CustomKeyId(), CUSTOM_KEY_ID::SETTING_LEFT);
}

}  // namespace
}  // namespace merrow
