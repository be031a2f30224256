#include "framework/app/MotionEvent.h"
#include "framework/data/Config.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

class CanvasInputTest : public AppFixture {
 protected:
  // One letter a frame: whether the query held in the form's update.
  std::string Watch(int frames, const std::function<bool()>& query) {
    std::string seen;
    form->onUpdate = [&] { seen += query() ? 'x' : '.'; };
    Step(frames);
    form->onUpdate = nullptr;
    return seen;
  }
  std::string Pulses(int frames, int key) {
    return Watch(frames, [&] { return canvas().CheckKeyPulse(key); });
  }
  List<int> TakeActions() { return std::exchange(view->actions, {}); }
};

TEST_F(CanvasInputTest, PhysicalKeysBecomePhoneKeys) {
  const std::pair<KeyCode, int> cases[] = {
      {KeyCode::Digit7, Canvas::KEY_7},         {KeyCode::W, Canvas::KEY_UP},    {KeyCode::Return, Canvas::KEY_SELECT},
      {KeyCode::RightShift, Canvas::KEY_SOFT2}, {KeyCode::C, Canvas::KEY_SOFT4}, {KeyCode::Backspace, Canvas::KEY_BACK},
  };
  for (const auto& [code, key] : cases) {
    window.Stroke(code);
    EXPECT_EQ(Pulses(3, key), "x..") << Ordinal(code);
  }
}

// A form laid out by the screen declarations.
class DeclaredForm : public TraceForm {
 public:
  using TraceForm::TraceForm;
  bool HasFormEditorLayout() const override { return true; }
};

// With the form-editor kit in the application, as in the game.
TEST_F(CanvasInputTest, DeclaredScreensLeaveTheNumberKeysAndBackspaceIsOnlyTheBackKey) {
  Config::USE_FORMEDITOR = true;
  window.Stroke(KeyCode::Backspace);
  EXPECT_EQ(Watch(3, [&] { return canvas().CheckKeyPulse(Canvas::KEY_BACK); }), "x..");
  window.Stroke(KeyCode::Backspace);
  EXPECT_EQ(Watch(3, [&] { return canvas().CheckKeyState(Canvas::KEY_B_BACK); }), "...");
  // Other forms still take them.
  window.Stroke(KeyCode::Digit7);
  EXPECT_EQ(Pulses(3, Canvas::KEY_7), "x..");

  const Ref<DeclaredForm> declared = New<DeclaredForm>("declared", trace);
  forms->Push(declared);
  Step(2);
  // One letter a key: whether it pressed anything.
  std::string seen;
  bool pressed = false;
  declared->onUpdate = [&] { pressed |= canvas().GetKeyState() != 0; };
  for (const KeyCode code : {KeyCode::Digit0, KeyCode::Digit9, KeyCode::Keypad0, KeyCode::Keypad5, KeyCode::Hash,
                             KeyCode::Asterisk, KeyCode::KeypadMultiply, KeyCode::KeypadDivide, KeyCode::Up}) {
    pressed = false;
    window.Stroke(code);
    Step(3);
    seen += pressed ? 'x' : '.';
  }
  EXPECT_EQ(seen, "........x");
}

TEST_F(CanvasInputTest, EscapePressesTheSoftKeyThatSaysBackEveryTime) {
  form->SetSoftLabel(u"", u"BACK");
  Step();
  window.Stroke(KeyCode::Escape);
  window.Stroke(KeyCode::Escape);
  EXPECT_EQ(Pulses(4, Canvas::KEY_SOFT2), "x.x.");

  form->SetSoftLabel(u"", u"", u"戻る");
  Step();
  window.Stroke(KeyCode::Escape);
  window.Stroke(KeyCode::Escape);
  EXPECT_EQ(Pulses(4, Canvas::KEY_SOFT3), "x.x.");
  EXPECT_FALSE(forms->CheckShowTerminationDialog());
}

TEST_F(CanvasInputTest, GuardsSilenceTheQueries) {
  const auto held = [&] { return canvas().CheckKeyState(Keys::Left); };
  window.Press(KeyCode::Left);
  canvas().SetInputGuard(50);
  EXPECT_EQ(Watch(3, held), "..x");
  canvas().SetInputGuard(20000);
  EXPECT_EQ(Watch(1, held), "x");
  canvas().SetInputGuard(*form, true);
  EXPECT_EQ(Watch(1, held), ".");
  canvas().SetInputGuard(*form, false);
  canvas().SetInputGuardKey();
  EXPECT_EQ(Watch(2, held), "..");
  window.Release(KeyCode::Left);
  window.Press(KeyCode::Left);
  EXPECT_EQ(Watch(2, held), ".x");
}

// A key held down repeats its press; whether it was down in the frame before tells a repeat from a press.
TEST_F(CanvasInputTest, AHeldKeyIsHeldOverFromItsSecondFrame) {
  const auto heldOver = [&] { return canvas().CheckKeyHeldOver(Canvas::KEY_SELECT); };
  window.Press(KeyCode::Return);
  EXPECT_EQ(Watch(3, heldOver), ".xx");
  window.Release(KeyCode::Return);
  Step(2);
  window.Stroke(KeyCode::Return);
  window.Stroke(KeyCode::Return);
  EXPECT_EQ(Watch(3, heldOver), "...");
}

// With no list on screen the turn waits a frame, in which a list might show, and then presses the arrow once.
TEST_F(CanvasInputTest, TheWheelScrollsAlongTheAxisThatTheScreenAsksAbout) {
  window.TurnWheel(-1);
  EXPECT_EQ(Pulses(3, Canvas::KEY_RIGHT), ".x.");
  window.Stroke(KeyCode::Home);
  Pulses(2, Canvas::KEY_DOWN);
  window.TurnWheel(-1);
  EXPECT_EQ(Pulses(3, Canvas::KEY_DOWN), ".x.");
}

// A list shows from some frame on, says so in each, and takes the notches when it can hear them; a list that goes
// leaves its notches to nobody. In each case the notch reaches the list or the screen, never both, and is never lost
// while a list shows. One letter a frame: the arrow pressed, or the notches that the list took.
TEST_F(CanvasInputTest, ANotchGoesToTheListOnScreenOrToTheScreenAndNeverToBoth) {
  struct Case {
    const char* what;
    int listFrom, listUntil, hearsFrom;
    const char* seen;
  };
  const Case cases[] = {
      {"no list", 99, 99, 99, ".x..."},
      {"a list that shows in the frame of the turn", 0, 99, 0, ".1..."},
      {"a list that shows already", -1, 99, 0, "1...."},
      {"a list that hears the hand later", -1, 99, 3, "...1."},
      {"a list that goes before it hears the hand", -1, 2, 3, "....."},
  };
  view->wheelMode = Canvas::kWheelScrolls;
  for (const Case& c : cases) {
    std::string seen;
    int frame = -1;
    const auto shows = [&] { return frame >= c.listFrom && frame < c.listUntil; };
    form->onUpdate = [&] {
      const int taken = shows() && frame >= c.hearsFrom ? -canvas().TakeListWheelNotches() : 0;
      seen += taken != 0 ? std::to_string(taken) : canvas().CheckKeyPulse(Canvas::KEY_DOWN) ? "x" : ".";
    };
    if (shows()) canvas().TakeWheelForList();
    window.TurnWheel(-1);
    for (frame = 0; frame < 5; ++frame) {
      Step();
      if (shows()) canvas().TakeWheelForList();
    }
    form->onUpdate = nullptr;
    EXPECT_EQ(seen, c.seen) << c.what;
    Step(3);
  }
}

TEST_F(CanvasInputTest, TheWheelPinchesOnAZoomingScreen) {
  view->wheelMode = Canvas::kWheelZooms;
  window.TurnWheel(1);
  Step(10);
  EXPECT_EQ(TakeActions(),
            (List<int>{MotionEvent::ACTION_DOWN, MotionEvent::ACTION_POINTER_2_DOWN, MotionEvent::ACTION_MOVE}));
  Step(10);
  EXPECT_EQ(TakeActions(), List<int>{MotionEvent::ACTION_POINTER_2_UP});
}

// The made-up fingers of a key zoom would put a second finger 0 down in the middle of the screen under a drag.
TEST_F(CanvasInputTest, TheZoomKeysWaitUntilTheMouseIsReleased) {
  using M = MotionEvent;
  view->wheelMode = Canvas::kWheelZooms;
  window.Press(KeyCode::MouseLeft);
  Step();
  window.Press(KeyCode::Plus);
  Step(2);
  window.Release(KeyCode::MouseLeft);
  Step(2);
  EXPECT_EQ(TakeActions(),
            (List<int>{M::ACTION_DOWN, M::ACTION_UP, M::ACTION_DOWN, M::ACTION_POINTER_2_DOWN, M::ACTION_MOVE}));
}

TEST_F(CanvasInputTest, TheMouseIsAFingerAndIsIgnoredAfterAChangeOfScreen) {
  window.Press(KeyCode::MouseLeft);
  window.MoveMouse(30, 30);
  Step(3);
  canvas().ClearKeyBuffer();
  window.MoveMouse(60, 60);
  window.Release(KeyCode::MouseLeft);
  window.Click(5, 5);
  Step(4);
  EXPECT_EQ(TakeActions(), (List<int>{MotionEvent::ACTION_DOWN, MotionEvent::ACTION_MOVE, MotionEvent::ACTION_DOWN,
                                      MotionEvent::ACTION_UP}));
}

// Only a press that is down when the keys are cleared is forgotten: a click that comes in the very next frame, as a
// quick hand's does on a loaded machine, whose frames are long, is a click.
TEST_F(CanvasInputTest, AClickRightAfterAChangeOfScreenIsAClick) {
  Step();
  canvas().ClearKeyBuffer();
  window.Click(5, 5);
  Step(3);
  EXPECT_EQ(TakeActions(), (List<int>{MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP}));
}

TEST_F(CanvasInputTest, ASecondFingerJoinsAndLeavesTheGesture) {
  window.Post(FingerInput{10, TouchPhase::Began, 5, 5});
  Step();
  window.Post(FingerInput{10, TouchPhase::Moved, 9, 9});
  window.Post(FingerInput{11, TouchPhase::Began, 50, 50});
  Step();
  window.Post(FingerInput{10, TouchPhase::Ended, 9, 9});
  window.Post(FingerInput{11, TouchPhase::Ended, 50, 50});
  Step();
  EXPECT_EQ(TakeActions(),
            (List<int>{MotionEvent::ACTION_DOWN, 5 + 512, MotionEvent::ACTION_MOVE, 6 + 512, MotionEvent::ACTION_UP}));
}

TEST_F(CanvasInputTest, APadButtonRepeatsWhileHeldAndSelectsOnRelease) {
  window.Stroke(KeyCode::PadButton0);
  EXPECT_EQ(Pulses(3, Canvas::KEY_SELECT), "...");

  Config::JOYSTICK_ENABLE = true;
  window.Press(KeyCode::PadButton0);
  EXPECT_EQ(Watch(12, [&] { return canvas().CheckKeyRepeat(Canvas::KEY_A); }), "x.........xx");
  window.Release(KeyCode::PadButton0);
  EXPECT_EQ(Pulses(2, Canvas::KEY_SELECT), "x.");
  window.Post(PadAxisInput{PadAxis::DpadY, -1});
  EXPECT_EQ(Pulses(2, Canvas::KEY_UP), "x.");
}

}  // namespace
}  // namespace velmo
