#include <optional>
#include <utility>

#include "framework/app/MotionEvent.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

using O = TouchOption;

// Notes what the view hears, as "1:DOWN 1:DRAG(3,4) ".
class TouchTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    view->onTouch = [this](TouchEvent& e) { Note(e); };
  }

  void Note(const TouchEvent& e) {
    static const char* const kNames[] = {"DOWN", "UP",   "ENTER", "LEAVE",  "MOVE",        "CLICK", "LOST",
                                         "DRAG", "GRID", "CELL",  "CANCEL", "PINCH_START", "PINCH", "ON"};
    heard += std::to_string(e.component->id) + ":" + kNames[e.type];
    if (e.type >= TouchEvent::TYPE_DRAG && e.type <= TouchEvent::TYPE_CELL_DRAG) {
      heard += Concat(u'(', e.dx, u',', e.dy, u')').ToUtf8();
    }
    if (e.type == TouchEvent::TYPE_PINCH) heard += Concat(u'(', e.pinch, u')').ToUtf8();
    heard += " ";
  }

  // Registers regions in every paint from now on.
  void Regions(std::function<void()> regist) {
    form->onDraw = std::move(regist);
    Step();
  }

  void Square(int id, int x, Ref<TouchOption> option = nullptr) {
    view->AddTouchComponent(id, x, 0, 200, 200, 0, std::move(option));
  }

  void Raw(int action, float x, float y) {
    canvas().OnTouchEvent(MotionEvent(action, Array<int>{0}, Array<float>{x, y}, nullptr, true));
  }

  std::string Frame() {
    heard.clear();
    Step();
    return heard;
  }

  std::string Send(int action, float x, float y) {
    Raw(action, x, y);
    return Frame();
  }
  std::string Down(float x, float y) { return Send(MotionEvent::ACTION_DOWN, x, y); }
  std::string Move(float x, float y) { return Send(MotionEvent::ACTION_MOVE, x, y); }
  std::string Up(float x, float y) { return Send(MotionEvent::ACTION_UP, x, y); }

  std::string heard;
};

TEST_F(TouchTest, ClicksAndTapsInTheWindowReachARegionInItsLocalUnits) {
  view->SetLocation(100, 50);
  view->SetScaleRatio(200);
  Regions([&] { view->AddTouchComponent(1, 10, 10, 20, 20); });
  List<Point> clicks;
  view->onTouch = [&](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_CLICK) clicks.Add({e.x, e.y});
  };

  window.Click(121, 71);
  window.Click(160, 71);  // The right edge is outside.
  Step(8);
  window.Post(FingerInput{7, TouchPhase::Began, 159, 109});
  window.Post(FingerInput{7, TouchPhase::Ended, 159, 109});
  Step(4);
  EXPECT_EQ(clicks, (List<Point>{{10, 10}, {29, 29}}));
}

TEST_F(TouchTest, AGestureIsAClickUntilItEndsFifteenUnitsAway) {
  Regions([&] { Square(1, 0); });
  EXPECT_EQ(Down(10, 10), "1:ENTER 1:ON 1:DOWN ");
  EXPECT_TRUE(view->IsTouch() && view->CheckTouch(1, 0) && view->CheckFirstTouch(1));
  EXPECT_EQ(Frame(), "1:ON ");
  EXPECT_EQ(Move(13, 14), "1:DRAG(3,4) 1:ON ");
  EXPECT_EQ(Up(19, 21), "1:CLICK 1:UP 1:LEAVE 1:LOST ");
  EXPECT_FALSE(view->IsTouch() || view->CheckTouch(1));

  Down(10, 10);
  EXPECT_EQ(Up(19, 22), "1:DRAG(9,12) 1:UP 1:LEAVE 1:LOST ");

  Raw(MotionEvent::ACTION_DOWN, 10, 10);
  EXPECT_EQ(Up(90, 90), "1:DOWN 1:CLICK 1:UP 1:LEAVE 1:LOST ") << "shorter than a frame";
}

TEST_F(TouchTest, SlidingOffLosesTheFirstRegionAndSkipsThoseThatWantTheSameId) {
  Regions([&] {
    Square(1, 0);
    Square(2, 200);
    Square(3, 200, O::Create(O::FLAG_SAME_ID));
  });
  window.MoveMouse(10, 10);
  window.Press(KeyCode::MouseLeft);
  Step(3);
  EXPECT_EQ(Move(210, 10), "2:ENTER 2:ON 1:LEAVE 1:LOST ");
  EXPECT_EQ(Move(220, 10), "2:MOVE 2:ON ");
  EXPECT_EQ(Up(220, 10), "2:UP 2:LEAVE ");
  EXPECT_EQ(Down(220, 10), "3:ENTER 3:ON 3:DOWN ");
}

TEST_F(TouchTest, PriorityAndThenDrawingOrderDecideWhoIsTouched) {
  const struct {
    int lowerFlag, upperFlag;
    std::string downs;
  } cases[] = {{0, 0, "2"},
               {0, O::FLAG_THROUGH, "21"},
               {O::FLAG_MAX_PRIORITY, 0, "1"},
               {0, O::FLAG_MIN_PRIORITY, "1"},
               {O::FLAG_TOP_PRIORITY | O::FLAG_MIN_PRIORITY, O::FLAG_MAX_PRIORITY, "1"},
               {0, O::FLAG_CANCEL_TOUCH, ""}};
  view->onTouch = [&](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_DOWN) heard += std::to_string(e.component->id);
  };
  for (const auto& c : cases) {
    Regions([&] {
      Square(1, 0, O::Create(c.lowerFlag));
      Square(2, 0, O::Create(c.upperFlag));
    });
    EXPECT_EQ(Down(5, 5), c.downs) << c.lowerFlag << " under " << c.upperFlag;
    Up(5, 5);
  }
}

TEST_F(TouchTest, AnEventGoesToItsHandlerElseThroughTheTopFormsHook) {
  bool pass = false;
  int handled = 0;
  view->RegistTouchEventHook(*form, [&](TouchEvent&) { return pass; });
  Regions([&] {
    Square(1, 0);
    Square(2, 200, O::Create()->OnTouchEvent([&](TouchEvent&) { ++handled; }));
  });
  EXPECT_EQ(Down(205, 5), "");
  EXPECT_EQ(handled, 3);
  Up(205, 5);
  EXPECT_EQ(Down(5, 5), "");
  pass = true;
  EXPECT_EQ(Frame(), "1:ON ");
}

TEST_F(TouchTest, OnlyTheTopFormsRegionsExistAndAVanishedOneIsCancelled) {
  Regions([&] { Square(1, 0, O::Create()->ExtendValues(42)); });
  Down(5, 5);
  view->onTouch = [&](TouchEvent& e) {
    Note(e);
    EXPECT_EQ(e.component->option->extendValues[0], 42) << "the pools must not reuse what a gesture holds";
  };
  Regions([&] { Square(2, 200, O::Create()); });
  EXPECT_EQ(Frame(), "1:CANCEL 1:CANCEL ");

  forms->Push(MakeForm("above"));
  forms->DrawAllForms();
  Step(2);
  EXPECT_EQ(view->GetComponentLength(), 0);
}

TEST_F(TouchTest, APressThatBeganBeforeAScreenOpenedIsNeverATapOnIt) {
  Regions([&] { Square(1, 0); });
  const Ref<TraceForm> above = MakeForm("above");
  above->onDraw = [&] { Square(2, 0); };
  Raw(MotionEvent::ACTION_DOWN, 10, 10);
  forms->Push(above);
  Raw(MotionEvent::ACTION_UP, 10, 10);
  EXPECT_EQ(Frame(), "") << "the press went down on the screen below";
  EXPECT_EQ(Frame() + Frame(), "");
  EXPECT_EQ(Down(10, 10), "2:ENTER 2:ON 2:DOWN ");
  EXPECT_EQ(Frame(), "2:ON ");
  EXPECT_EQ(Up(10, 10), "2:CLICK 2:UP 2:LEAVE 2:LOST ") << "the next press is";
}

TEST_F(TouchTest, ClearingReleasesTheTouchAndIgnoresTwoDispatches) {
  Regions([&] { Square(1, 0); });
  Down(5, 5);
  view->ClearTouchEvent();
  EXPECT_EQ(Frame(), "1:LEAVE 1:LOST ");
  EXPECT_EQ(Move(6, 6), "");
  EXPECT_EQ(Up(6, 6), "1:ENTER 1:UP 1:LEAVE ") << "and no click";
}

TEST_F(TouchTest, ARawEventDuringDeliveryWaitsForTheNextDispatch) {
  Regions([&] { Square(1, 0); });
  view->onTouch = [&](TouchEvent& e) {
    Note(e);
    if (e.type == TouchEvent::TYPE_ENTER) {
      EXPECT_TRUE(view->GetTouchEventId(1, TouchEvent::TYPE_DOWN));
      Raw(MotionEvent::ACTION_UP, 5, 5);
    }
  };
  EXPECT_EQ(Down(5, 5), "1:ENTER 1:ON 1:DOWN ");
  EXPECT_EQ(Frame(), "1:CLICK 1:UP 1:LEAVE 1:LOST ");
}

// A press put off as a screen steps aside for it meets the regions of the next paint that registers any. A skipped
// paint registers none, so the press waits past it and is still a click then. A surface that took no press is not held.
TEST_F(TouchTest, APutOffPressWaitsForAPaintThatRegistersRegions) {
  Regions([&] { Square(1, 0); });
  SurfaceManagerBase& surfaces = *canvas().GetSurfaceManager();
  surfaces.PutOffTouches();
  EXPECT_EQ(Down(10, 10), "1:ENTER 1:ON 1:DOWN ") << "a surface that took no press held the next one back";
  EXPECT_EQ(Up(10, 10), "1:CLICK 1:UP 1:LEAVE 1:LOST ");

  Raw(MotionEvent::ACTION_DOWN, 10, 10);
  surfaces.PutOffTouches();
  forms->DrawSkip();
  EXPECT_EQ(Frame(), "") << "the press went on before a paint";
  EXPECT_EQ(Frame(), "") << "the press met the regions of a skipped paint";
  EXPECT_EQ(Up(10, 10), "1:DOWN 1:CLICK 1:UP 1:LEAVE 1:LOST ");
}

TEST_F(TouchTest, DragsComeInGridStepsOrCells) {
  Regions([&] {
    Square(1, 0, O::Drag(0, 20));
    const Ref<TouchOption> cells = O::Create();
    cells->dragCell = {200, 0, 100, 50, 5, 1, 1, 2};
    Square(2, 200, cells);
  });
  Down(5, 100);
  EXPECT_EQ(Move(5, 145), "1:GRID(0,2) 1:ON ");
  EXPECT_EQ(Move(5, 155), "1:DRAG(0,55) 1:ON ");
  EXPECT_EQ(Move(5, 160), "1:GRID(0,1) 1:ON ");
  Up(5, 160);

  Down(205, 5);
  for (const auto& [x, cell] : {std::pair{265, 2}, {230, 1}, {245, 1}, {295, 3}, {390, 4}}) {
    EXPECT_EQ(Move(x, 40), "2:CELL(" + std::to_string(cell) + ",0) 2:ON ") << x;
  }
}

// A list's grid is bounded by its position and its two counts. With fewer arguments than both counts it is no list,
// and the grid steps on unbounded.
TEST_F(TouchTest, AGridWithoutBothCountsOfAListStepsWithoutBounds) {
  constexpr int kListPosition = 0x10000;
  Regions([&] { view->AddTouchComponent(1, 0, 0, 200, 200, kListPosition, O::Drag(0, 20)->Arg({5})); });
  Down(5, 10);
  EXPECT_EQ(Move(5, 150), "1:GRID(0,7) 1:ON ");
  EXPECT_EQ(Up(5, 150), "1:DRAG(0,140) 1:UP 1:LEAVE 1:LOST ");
}

// Each event says when the hand did it: a drag when the pointer last moved, a press or a release when the button
// went, and a finger that is still held as of the dispatch, and then also when it last moved. A window that says
// nothing leaves the dispatch's time.
TEST_F(TouchTest, EachEventCarriesTheTimeAtWhichTheHandDidWhatItTells) {
  Regions([&] { Square(1, 0, O::Drag(1, 1)); });
  std::string times;
  view->onTouch = [&](TouchEvent& e) {
    Note(e);
    times += std::to_string(e.time);
    if (e.type == TouchEvent::TYPE_ON) times += "/" + std::to_string(e.moveTime);
    times += " ";
  };
  const auto send = [&](int action, float x, int64_t at, int64_t movedAt) {
    MotionEvent evt(action, Array<int>{0}, Array<float>{x, 0}, nullptr, true);
    evt.eventTime = at;
    evt.moveTime = movedAt;
    canvas().OnTouchEvent(evt);
    times.clear();
    Frame();
    return heard + "at " + times;
  };
  const auto now = [&] { return std::to_string(clock.MonotonicMillis()); };
  const std::string pressed = now();
  EXPECT_EQ(send(MotionEvent::ACTION_DOWN, 5, 1000, 1000), "1:ENTER 1:ON 1:DOWN at 1000 " + pressed + "/1000 1000 ");
  const std::string moved = now();
  EXPECT_EQ(send(MotionEvent::ACTION_MOVE, 35, 1010, 1010), "1:GRID(30,0) 1:ON at 1010 " + moved + "/1010 ");
  EXPECT_EQ(send(MotionEvent::ACTION_UP, 45, 1025, 1012), "1:GRID(10,0) 1:UP 1:LEAVE 1:LOST at 1012 1025 1025 1025 ");
  const std::string unsaid = now();
  EXPECT_EQ(send(MotionEvent::ACTION_DOWN, 5, 0, 0),
            "1:ENTER 1:ON 1:DOWN at " + unsaid + " " + unsaid + "/" + unsaid + " " + unsaid + " ");
}

// The hand's speed as it lets go reaches the region in the region's units, reckoned from the window's own times of the
// hand's events: here a flick that the window told in one frame, 90 by 30 pixels in the 60 ms from the first move of
// its last stretch to the release, at half the scale.
TEST_F(TouchTest, AReleaseCarriesTheHandsSpeedInLocalUnitsByTheWindowsTimesOfItsEvents) {
  view->SetScaleRatio(200);
  Regions([&] { Square(1, 0, O::Drag(1, 1)); });
  std::optional<std::pair<float, float>> released;
  view->onTouch = [&](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_UP) released = {e.handSpeedX, e.handSpeedY};
  };
  window.Post(MouseMoveInput{20, 20, 1000});
  window.Post(ButtonInput{KeyCode::MouseLeft, true, 1000});
  Step(2);
  for (int move = 1; move <= 4; ++move) {
    window.Post(
        MouseMoveInput{20.0f + 30 * static_cast<float>(move), 20.0f + 10 * static_cast<float>(move), 1100 + 20 * move});
  }
  window.Post(ButtonInput{KeyCode::MouseLeft, false, 1180});
  Step(2);
  ASSERT_TRUE(released);
  EXPECT_NEAR(released->first, 750, 0.01);
  EXPECT_NEAR(released->second, 250, 0.01);
}

TEST_F(TouchTest, APinchSilencesTheDrag) {
  Regions([&] { Square(1, 0); });
  const auto fingers = [&](int action, float secondX) {
    canvas().OnTouchEvent(MotionEvent(action, Array<int>{0, 1}, Array<float>{20, 20, secondX, 20}, nullptr, true));
    return Frame();
  };
  Down(20, 20);
  fingers(MotionEvent::ACTION_MOVE, 60);
  EXPECT_EQ(fingers(MotionEvent::ACTION_MOVE, 90), "1:PINCH(30) 1:LEAVE 1:LOST 1:ON ");
  EXPECT_EQ(fingers(MotionEvent::ACTION_POINTER_2_UP, 90), "1:LEAVE 1:LOST ");
}

// The wheel's pinch may end just before a click begins and ends, all between two dispatches: the click waits for a
// dispatch of its own, and is the button's.
TEST_F(TouchTest, AClickRightAfterThePinchEndsIsAClickOnItsButton) {
  Regions([&] {
    Square(1, 0);
    Square(2, 200);
  });
  const auto fingers = [&](int action, float secondX) {
    canvas().OnTouchEvent(MotionEvent(action, Array<int>{0, 1}, Array<float>{20, 20, secondX, 20}, nullptr, true));
  };
  Down(20, 20);
  fingers(MotionEvent::ACTION_MOVE, 60);
  Frame();
  fingers(MotionEvent::ACTION_POINTER_2_UP, 60);
  Raw(MotionEvent::ACTION_DOWN, 210, 10);
  const std::string heardThen = Up(210, 10) + Frame();
  EXPECT_NE(heardThen.find("2:DOWN 2:CLICK"), std::string::npos) << heardThen;
}

TEST_F(TouchTest, TheWheelZoomsAsAPinchAndNeverClicks) {
  view->wheelMode = Canvas::kWheelZooms;
  Regions([&] { view->AddTouchComponent(1, 0, 0, 852, 532); });
  window.TurnWheel(1);
  Step(40);
  EXPECT_TRUE(heard.starts_with("1:PINCH_START 1:PINCH(")) << heard;
  EXPECT_TRUE(heard.ends_with("1:LEAVE 1:LOST ")) << heard;
  EXPECT_EQ(heard.find("CLICK"), heard.npos);
}

// The made-up fingers stand at fixed points of the window, where a button may lie by chance: it takes neither their
// press nor their pinch from the region under it that holds them both, whichever way the wheel turns.
TEST_F(TouchTest, TheWheelZoomsThroughAButtonUnderOneOfItsFingers) {
  view->wheelMode = Canvas::kWheelZooms;
  Regions([&] {
    view->AddTouchComponent(1, 0, 0, 852, 532);
    view->AddTouchComponent(2, 0, 246, 446, 40);
  });
  for (const float notches : {1.0f, -1.0f}) {
    heard.clear();
    window.TurnWheel(notches);
    Step(40);
    EXPECT_TRUE(heard.starts_with("1:PINCH_START 1:PINCH(")) << notches << ": " << heard;
    EXPECT_EQ(heard.find("2:"), heard.npos) << notches << ": " << heard;
  }
}

TEST_F(TouchTest, APadButtonClicksTheRegionThatNamesItAndBringsUpTheHints) {
  Config::JOYSTICK_ENABLE = true;
  canvas().InitJoystick();
  Regions([&] {
    Square(1, 0,
           O::Create()->Button(Joystick::Buttons::X, 0, 0, 0, 100)->OnTouchEvent([&](TouchEvent& e) { Note(e); }));
  });
  window.Stroke(KeyCode::PadButton3);
  Step(5);
  EXPECT_EQ(heard, "1:CLICK ");

  Config::JOYSTICK_ENABLE = false;
  EXPECT_TRUE(Joystick::IsShown());
  window.Post(FingerInput{0, TouchPhase::Began, 400, 400});
  Step(2);
  EXPECT_FALSE(Joystick::IsShown());
}

class ListForm : public FormBase {
 public:
  static constexpr int kTop = 0x10000, kSelection = 0x20000, kBackground = 7, kBar = 8;

  ListForm() : FormBase(0) {}
  int GetTouchValue(int type, int) override { return type == kTop ? top : selection; }
  void SetTouchValue(int type, int value) override { (type == kTop ? top : selection) = value; }
  // 20 rows of 2, of which 4 are shown.
  void Draw(Graphics&) override {
    SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
    view.AddTouchComponent(kBar, 200, top * 10, 8, 40, kTop, O::Drag(0, 10)->Arg({20, 4, kSelection}));
    view.AddTouchComponent(kBackground, 0, 0, 10, 200, 0, O::Create(Array<int>{2}, O::FLAG_MIN_PRIORITY));
  }

  int top = 0;
  int selection = 1;
};

TEST_F(TouchTest, ATouchBesideTheScrollBarMovesItThereAndDragsItUpToTheEnd) {
  view->SetScrollComponent(ListForm::kBackground, {ListForm::kBar});
  const auto list = New<ListForm>();
  forms->Push(list);
  Step(5);
  Down(204, 170);
  EXPECT_EQ(list->top, 15);
  EXPECT_EQ(list->selection, 31);
  EXPECT_TRUE(view->CheckTouch(ListForm::kBar));
  EXPECT_FALSE(view->GetScrollBgComponent());

  Move(204, 160);
  Move(204, 160);
  EXPECT_EQ(Move(204, 189), "8:GRID(0,1) 8:ON ") << "two steps, of which one is left";
}

TEST_F(TouchTest, AWindowShrinksToFitButIsNeverEnlarged) {
  Graphics g;
  view->SetScaleRatio(200);
  g.Scale(200);
  view->SetSize(480, 600);
  view->BeginWindow(g);
  EXPECT_FALSE(view->IsWindowMode());
  view->SetSize(480, 424);
  view->BeginWindow(g);
  EXPECT_EQ(g.GetScale(), 160);
  view->EndWindow();
  view->EndWindow();
  EXPECT_EQ(g.GetScale(), 200);
}

TEST_F(TouchTest, AResizedWindowLaysTheSurfacesOutAgain) {
  window.Resize({480, 900});
  Step(2);
  EXPECT_EQ(canvas().GetSurfaceManager()->GetBoundingRect(), (std::array{0, 0, 480, 900}));
  EXPECT_EQ(IApplication::GetScaleRatio(), 200);
}

// A single key is written into the option's own array, so whoever holds its keys sees the latest; a copy has its own.
TEST(TouchOptionTest, ASingleKeyFillsTheOptionsOwnArray) {
  const Ref<TouchOption> option = O::Create();
  const Array<int> first = option->Keys(5)->keys;
  option->Keys(7);
  EXPECT_EQ(first[0], 7);
  const Ref<TouchOption> copy = New<TouchOption>(*option);
  copy->Keys(9);
  EXPECT_EQ(option->keys[0], 7);
  EXPECT_EQ(copy->keys[0], 9);
}

}  // namespace
}  // namespace velmo
