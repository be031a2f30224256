/*
 * Checks how queued window events become per-frame input, and how edit commands change a line of
 * text. The input tests queue events, call NextFrame to let Input take in what one frame can show,
 * then read buttons, positions, touches and trails. What does not fit into one frame stays queued,
 * so several NextFrame calls may follow one batch. The line editor tests need no frames: each
 * Apply starts from the text and caret that the last one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Input.h"
#include "platform/LineEditor.h"

namespace velmo {
namespace {

constexpr int kHeight = 100;

// The window counts y down from its top but the mouse position counts it up from the foot, so
// BeginFrame needs the height: y 20 reads as 100 - 20 = 80.
void NextFrame(Input& input) { input.BeginFrame(kHeight, 0.05f); }

// A move that follows a button event waits for the next frame. The first frame therefore stops at
// the press at x 10, the second takes the move to 50 with the release, and the third is left with
// the move to 90.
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

// The hand's speed as it lets go comes from the window's own times of its events, however the frames took them in: a
// quick flick of 24 pixels every 5 ms after the hand held still reads at its own speed also when all of it came in one
// long frame, and a hand that held still before letting go, or that only moved on its way to the press, has none.
TEST(InputTest, TheMouseTrailGivesTheHandsSpeedAsItLetsGoByTheTimesOfItsOwnEvents) {
  // 24 pixels in 5 ms make 4800 pixels a second. The tolerance of an eighth, 600, rules out an
  // average since the press: 192 pixels over 145 ms is about 1324.
  constexpr float kHandSpeed = 24 * 1000 / 5;
  const auto flick = [](int64_t releaseAfterMs) {
    std::vector<InputEvent> hand;
    for (int move = 1; move <= 8; ++move) hand.emplace_back(MouseMoveInput{24.0f * move, 50, 1100 + 5 * move});
    hand.emplace_back(ButtonInput{KeyCode::MouseLeft, false, 1140 + releaseAfterMs});
    return hand;
  };
  const std::vector<InputEvent> press{MouseMoveInput{0, 50, 1000}, ButtonInput{KeyCode::MouseLeft, true, 1000}};
  struct Case {
    const char* what;
    std::vector<std::vector<InputEvent>> frames;
    float speed;
    float within;
  };
  std::vector<std::vector<InputEvent>> ownFrames{press};
  for (const InputEvent& event : flick(5)) ownFrames.push_back({event});
  // Where press, move and release share one time, the expected speed divides by kShortestMillis
  // instead of by 0 ms. A tolerance of 0 demands exactly the given speed.
  const Case cases[] = {
      {"all in one long frame", {press, flick(5)}, kHandSpeed, kHandSpeed / 8},
      {"each move in a frame of its own", ownFrames, kHandSpeed, kHandSpeed / 8},
      {"let go 150 ms after the last move", {press, flick(150)}, 0, 0},
      {"told all at the time of the press, as by a window heard only between frames",
       {{MouseMoveInput{0, 50, 1000}, ButtonInput{KeyCode::MouseLeft, true, 1000}},
        {MouseMoveInput{192, 50, 1000}, ButtonInput{KeyCode::MouseLeft, false, 1000}}},
       192.0f * 1000 / PointerTrail::kShortestMillis,
       1},
      {"fast only on its way to the press",
       {{MouseMoveInput{0, 50, 990}, MouseMoveInput{300, 50, 1000}, ButtonInput{KeyCode::MouseLeft, true, 1000}},
        {ButtonInput{KeyCode::MouseLeft, false, 1010}}},
       0,
       0},
  };
  std::vector<float> speeds;
  for (const Case& c : cases) {
    Input input;
    for (const auto& frame : c.frames) {
      for (const InputEvent& event : frame) input.Queue(event);
      NextFrame(input);
    }
    EXPECT_TRUE(input.GetMouseButtonUp(0)) << c.what;
    EXPECT_NEAR(input.MouseTrail().LatestSpeed().x, c.speed, c.within) << c.what;
    EXPECT_EQ(input.MouseTrail().LatestSpeed().y, 0) << c.what;
    speeds.push_back(input.MouseTrail().LatestSpeed().x);
  }
  EXPECT_EQ(speeds[0], speeds[1]) << "the frames changed the speed";
}

// A finger's trail is its own, from the time it came down.
TEST(InputTest, AFingerKeepsTheTrailOfItsOwnEvents) {
  Input input;
  input.Queue(FingerInput{7, TouchPhase::Began, 10, 10, 1000});
  input.Queue(FingerInput{8, TouchPhase::Began, 90, 90, 1000});
  NextFrame(input);
  input.Queue(FingerInput{7, TouchPhase::Moved, 10, 30, 1020});
  input.Queue(FingerInput{7, TouchPhase::Ended, 10, 50, 1040});
  NextFrame(input);
  ASSERT_EQ(input.TouchCount(), 2);
  // Trails keep the window's downward y, so going from 10 to 50 is positive, while deltaPosition
  // counts upward.
  EXPECT_EQ(input.Touches()[0].trail.LatestSpeed().y, 1000) << "40 pixels down in 40 ms";
  EXPECT_EQ(input.Touches()[1].trail.LatestSpeed().y, 0) << "the other finger held still";
}

// A touch shows one phase a frame, so the end of finger 700 waits behind its own start. Once that
// end has been shown, id 0 is free again and finger 800 takes it.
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

  // The touches do not vanish at once: they spend one frame as Canceled, where a reader can see
  // them go, and have left by the next.
  input.ReleaseAll();
  NextFrame(input);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Canceled);
  NextFrame(input);
  EXPECT_EQ(input.TouchCount(), 0);
}

// The limit counts UTF-16 units, and each of these emoji takes two. Starting from one unit with a
// limit of 4, the line break is dropped, the first emoji makes 3 units, and the second would make
// 5, so it is left out whole.
TEST(LineEditorTest, EditsKeepSurrogatePairsWholeAndRespectTheLimit) {
  using Kind = TextInput::Kind;
  LineEditor editor(u"a", 4);
  editor.Apply({Kind::Insert, u"\n🎡🎠"});
  EXPECT_EQ(editor.Text(), u"a🎡");
  // Left steps over both halves of the pair, to caret 1. One unit is still free, so b goes in and
  // c does not.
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
    // Takes the caret off the end, to 10, so that a caret of 0 or 11 afterwards must come from the
    // edit made on the selection.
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
