#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Input.h"
#include "platform/LineEditor.h"

namespace velmo {
namespace {

constexpr int kHeight = 100;

void NextFrame(Input& input) { input.BeginFrame(kHeight, 0.05f); }

TEST(InputTest, AFlickWithinOneFrameIsSeenPressedWhereItBeganAndReleasedWhereItEnded) {
  Input input;
  input.Queue(MouseMoveInput{10, 20});
  input.Queue(ButtonInput{KeyCode::MouseLeft, true});
  input.Queue(MouseMoveInput{50, 60});
  input.Queue(ButtonInput{KeyCode::MouseLeft, false});
  input.Queue(MouseMoveInput{90, 90});

  NextFrame(input);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition().x, 10);
  EXPECT_EQ(input.MousePosition().y, kHeight - 20);
  NextFrame(input);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.MousePosition().x, 50);
  NextFrame(input);
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.MousePosition().x, 90);
}

// The frame sees the mouse's events together, and keeps the times at which the window heard of them.
TEST(InputTest, TheMouseKeepsTheTimesOfItsLastMoveAndItsButtonAsTheWindowHeardThem) {
  Input input;
  input.Queue(MouseMoveInput{10, 20, 1000});
  input.Queue(ButtonInput{KeyCode::MouseLeft, true, 1005});
  input.Queue(MouseMoveInput{50, 60, 1010});
  input.Queue(MouseMoveInput{70, 60, 1020});
  input.Queue(ButtonInput{KeyCode::MouseLeft, false, 1035});

  NextFrame(input);
  EXPECT_EQ(input.MouseMovedMillis(), 1000);
  EXPECT_EQ(input.MouseButtonMillis(), 1005);
  NextFrame(input);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.MouseMovedMillis(), 1020);
  EXPECT_EQ(input.MouseButtonMillis(), 1035);
  input.Queue(ButtonInput{KeyCode::Space, true, 1050});
  NextFrame(input);
  EXPECT_EQ(input.MouseButtonMillis(), 1035) << "a key is no button of the mouse";
}

TEST(InputTest, FingersTakeTheLowestFreeIdAndStayForTheFrameInWhichTheyEnd) {
  Input input;
  input.Queue(FingerInput{700, TouchPhase::Began, 1, 1});
  input.Queue(FingerInput{900, TouchPhase::Began, 2, 2});
  input.Queue(FingerInput{700, TouchPhase::Ended, 4, 6});
  NextFrame(input);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);

  NextFrame(input);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.Touches()[0].deltaPosition.y, -5);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);

  input.Queue(FingerInput{800, TouchPhase::Began, 9, 9});
  NextFrame(input);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].fingerId, 0);
  EXPECT_EQ(input.Touches()[0].position.x, 9);

  input.ReleaseAll();
  NextFrame(input);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Canceled);
  NextFrame(input);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(LineEditorTest, EditsKeepSurrogatePairsWholeAndRespectTheLimit) {
  using Kind = TextInput::Kind;
  LineEditor editor(u"a", 4);
  editor.Apply({Kind::Insert, u"\n🎡🎠"});
  EXPECT_EQ(editor.Text(), u"a🎡");
  editor.Apply({Kind::Left});
  editor.Apply({Kind::Insert, u"bc"});
  EXPECT_EQ(editor.Text(), u"ab🎡");
  editor.Apply({Kind::Delete});
  editor.Apply({Kind::Home});
  editor.Apply({Kind::Backspace});
  editor.Apply({Kind::Right});
  editor.Apply({Kind::Backspace});
  EXPECT_EQ(editor.Text(), u"b");
}

TEST(LineEditorTest, SelectingAllLetsTheNextEditReplaceTheWholeText) {
  using Kind = TextInput::Kind;
  struct Case {
    TextInput edit;
    std::u16string text;
    size_t caret;
  };
  const Case cases[] = {
      {{Kind::Insert, u"Hilltop Fun"}, u"Hilltop Fun", 11},
      {{Kind::Insert, u"Hilltop Fun Park!"}, u"Hilltop Fun Pa", 14},
      {{Kind::Backspace}, u"", 0},
      {{Kind::Delete}, u"", 0},
      {{Kind::Left}, u"Merrow Park", 0},
      {{Kind::Right}, u"Merrow Park", 11},
      {{Kind::Home}, u"Merrow Park", 0},
  };
  for (const Case& c : cases) {
    LineEditor editor(u"Merrow Park", 14);
    editor.Apply({Kind::Left});
    editor.Apply({Kind::SelectAll});
    EXPECT_TRUE(editor.AllSelected());
    editor.Apply(c.edit);
    EXPECT_EQ(editor.Text(), c.text) << static_cast<int>(c.edit.kind);
    EXPECT_EQ(editor.Caret(), c.caret) << static_cast<int>(c.edit.kind);
    EXPECT_FALSE(editor.AllSelected());
    // Once the selection has ended, typing adds to the text again.
    editor.Apply({Kind::Insert, u"!"});
    EXPECT_EQ(editor.Text().size(), std::min<size_t>(c.text.size() + 1, 14));
  }

  LineEditor empty(u"");
  empty.Apply({Kind::SelectAll});
  EXPECT_FALSE(empty.AllSelected());
}

}  // namespace
}  // namespace velmo
