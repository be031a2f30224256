#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "framework/app/TouchEvent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/systems/ButtonSystem.h"
#include "park/world/Camera.h"
#include "park/world/Events.h"
#include "park/world/MapChip.h"
#include "platform/Clock.h"
#include "support/Flick.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

class CameraTest : public testing::Test, public AnsweringParkHost {
 protected:
  CameraTest() { Install(this); }
  ~CameraTest() override { Install(nullptr); }

  Size ParkViewSize() const override { return {400, 200}; }
  Rect OpenMapArea() const override { return open; }
  int ParkState() const override { return state; }
  void ChangeParkState(int next) override { state = next; }

  static void Touch(Camera& camera, int type, int x = 0, int dx = 0, int pinch = 0) {
    TouchEvent e;
    e.x = x;
    e.dx = dx;
    e.pinch = pinch;
    camera.OnTouchCamera(type, 0, e);
  }

  int state = STATE_MAIN;
  Rect open{0, 0, 400, 200};
};

TEST_F(CameraTest, ZoomKeepsTheCentreAndTheViewStaysOverTheMap) {
  Camera camera(Location(50, 50));
  EXPECT_EQ(camera.Position(), PointF(-200, 1112));
  camera.SetScale(999);
  EXPECT_EQ(camera.Position(), PointF(-100, 1162));
  EXPECT_EQ(camera.ToScreenPosition(Location(50, 50)), Point(200, 100));
  camera.SetCameraPosition(1e9f, -1e9f);
  EXPECT_EQ(camera.Position(), PointF(2540, -50));

  camera.Update();
  EXPECT_TRUE(camera.Contains(PointF(2740, 0), 10, 10));
  EXPECT_FALSE(camera.Contains(2740, 0, 10, 10));
}

TEST_F(CameraTest, ANewPinchLeavesTheDeadZoneAndTheNextStopsInIt) {
  Camera camera(Location(50, 50));
  Touch(camera, TouchEvent::TYPE_PINCH, 0, 0, 10);
  EXPECT_EQ(camera.Scale(), 110);
  Touch(camera, TouchEvent::TYPE_PINCH, 0, 0, -45);
  EXPECT_EQ(camera.Scale(), 100);
}

TEST_F(CameraTest, ADragScrollsTheMapAsFarAsTheFinger) {
  Camera camera(Location(50, 50));
  Touch(camera, TouchEvent::TYPE_DOWN);
  Touch(camera, TouchEvent::TYPE_GRID_DRAG, 3, 3);
  Touch(camera, TouchEvent::TYPE_GRID_DRAG, 33, 30);
  EXPECT_EQ(camera.Position().X, -230);
}

// The same flick, drawn at 15, 30 or 60 frames a second, or with all its moves in one long frame, glides within a pixel
// of as far, for as long as the hand's own events say that it was moving when it let go; one from a hand that stopped
// first does not glide.
TEST_F(CameraTest, AFlickGlidesAsFarAtAnyPaceOfFramesUnlessTheHandStoppedBeforeLettingGo) {
  constexpr int kMoveStep = 24;
  SteppedClock& clock = SteppedClock::InstallNew();
  std::map<std::string, float> at30;  // The glide of each release at 30 frames a second.
  Flick::ForEach(kMoveStep, [&](const Flick& flick, bool glides, const std::string& what) {
    Camera camera(Location(50, 50));
    const auto frame = [&] {
      clock.Advance(std::chrono::nanoseconds(1'000'000'000 / flick.FramesPerSecond()));
      camera.Update();
    };
    frame();
    flick.Play([&](TouchEvent& e) { camera.OnTouchCamera(e.type, 0, e); }, frame);
    const float lifted = camera.Position().X;
    for (int frames = 0; frames < 3 * flick.FramesPerSecond(); ++frames) frame();
    const float glide = lifted - camera.Position().X;
    if (!glides) {
      EXPECT_EQ(glide, 0) << what;
      return;
    }
    EXPECT_GT(glide, 5 * kMoveStep) << what;
    const std::string release = what.substr(what.find(", "));
    if (flick.FramesPerSecond() == 30) at30[release] = glide;
    if (at30.contains(release)) {
      EXPECT_NEAR(glide, at30[release], 1) << what;
    }
  });
  EXPECT_EQ(at30.size(), 3U);
}

TEST_F(CameraTest, AScriptedMoveEndsInTheStateItLeftEvenWhenItIsRestarted) {
  constexpr int kBuilding = 1;
  state = kBuilding;
  Camera camera(Location(50, 50));
  bool arrived = false;
  camera.StartMove(PointF(0, 500), 30, true);
  camera.StartMove(PointF(300, 600), 30, true, [&] { arrived = true; });
  for (int frame = 0; frame < 31; ++frame) camera.Update();
  EXPECT_EQ(state, STATE_MOVE_CAMERA);
  camera.Update();
  EXPECT_TRUE(arrived);
  EXPECT_EQ(state, kBuilding);
  EXPECT_EQ(camera.Position(), PointF(100, 500));
}

// A piece of the map shows whole about the view's centre, clear of the bars, with 8 pixels of room: the camera zooms out
// only as far as that needs, never in, and never below its least scale (85 in a park with no save).
TEST_F(CameraTest, APieceLargerThanTheViewIsShownWholeWithinTheZoomsLimits) {
  struct Case {
    const char* what;
    Size extent;
    Rect open;
    int scaleBefore, scaleToShow;
  };
  const Rect whole{0, 0, 400, 200}, underABar{0, 40, 400, 160};
  const Case cases[] = {
      {"it fits", {200, 100}, whole, 100, 100},
      {"it fits a closer view too", {200, 100}, whole, 150, 150},
      {"too wide", {400, 100}, whole, 100, 96},
      {"too deep under the bar", {200, 120}, underABar, 100, 86},
      {"far too wide, the least scale", {2000, 100}, whole, 100, 85},
      {"no piece", {0, 0}, whole, 100, 100},
      {"wider than a closer view", {400, 100}, whole, 120, 96},
  };
  for (const Case& c : cases) {
    open = c.open;
    Camera camera(Location(50, 50));
    camera.SetScale(c.scaleBefore);
    EXPECT_EQ(camera.ScaleToShow(c.extent), c.scaleToShow) << c.what;
  }
}

// The move zooms out on its way, ends with the destination in the middle at the scale that shows the piece whole, and a
// move put off goes back to the scale that it started from.
TEST_F(CameraTest, AMoveToShowAPieceZoomsOutOnTheWayAndAPutOffMoveZoomsBack) {
  constexpr int kFrames = 30;
  Camera camera(Location(50, 50));
  const PointF start = camera.Position(), middle(300, 600);
  camera.StartMoveToShow(middle, {400, 100}, kFrames, false);
  for (int frame = 0; frame < kFrames / 2; ++frame) camera.Update();
  EXPECT_LT(camera.Scale(), 100);
  EXPECT_GT(camera.Scale(), 96);

  camera.PutOffMove();
  EXPECT_EQ(camera.Scale(), 100);
  EXPECT_EQ(camera.Position(), start);
  camera.ResumeMove();
  for (int frame = 0; frame < kFrames + 2; ++frame) camera.Update();
  EXPECT_FALSE(camera.IsMoving());
  EXPECT_EQ(camera.Scale(), 96);
  // 400 by 200 pixels are 416 by 208 view units at 96 %.
  EXPECT_EQ(camera.Position(), middle - PointF(208, 104));
}

// A look that a talk will explain, in the game's own windows: the talk stands in the middle, the bar along the top and
// the soft keys along the bottom, and lying on its side, the point stocks down the left and the menu down the right.
class CameraLeavingRoomForTalkTest : public testing::Test, public AnsweringParkHost {
 protected:
  CameraLeavingRoomForTalkTest() { Install(this); }
  ~CameraLeavingRoomForTalkTest() override { Install(nullptr); }

  Size ParkViewSize() const override { return view; }
  Rect OpenMapArea() const override { return open; }
  Rect TalkArea() const override { return talk; }

  Size view;
  Rect open, talk;
};

struct Window {
  Size view;
  Rect open, talk;
};
constexpr Window kLyingWindow{{426, 266}, {46, 27, 346, 209}, {99, 75, 228, 126}};
constexpr Window kStandingWindow{{240, 426}, {0, 45, 206, 351}, {6, 155, 228, 126}};

RectangleF Edges(const Rect& r) {
  return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Right()),
          static_cast<float>(r.Bottom())};
}

float SharedArea(const RectangleF& a, const RectangleF& b) {
  return std::max(0.f, std::min(a.right, b.right) - std::max(a.left, b.left)) *
         std::max(0.f, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
}

// The subject ends in the room above the talk where it fits, else in that below, else beside it, zoomed out as far as
// it needs to fit one of them; where it fits none of them even at the smallest scale, the talk moves down, or up, to
// the edge of the open area and the subject stands whole in the room that it leaves, as the first ride stands above
// the talk in a lying window; where even that room is too small the talk covers as little of it as any place could,
// and in every case nothing of it stands under the bars or the buttons, as a tall stall's roof did in the top bar's
// row and the money's box beside it.
TEST_F(CameraLeavingRoomForTalkTest, TheSubjectStandsClearOfTheTalkWhereItFitsAndNeverUnderTheBarsOrButtons) {
  enum class Where { Above, Below, Beside, AboveTheTalkMovedDown, LeastCovered };
  struct Case {
    const char* what;
    Window window;
    int scale;
    // How far the subject reaches from the place that the look centres: left, up, right and down, in view units.
    float left, up, right, down;
    Where where;
    float covered;  // Of the subject on the screen, by the talk.
  };
  const Case cases[] = {
      {"a stall, lying", kLyingWindow, 100, 24, 24, 24, 12, Where::Above, 0},
      {"a stall too tall for above or below, lying", kLyingWindow, 100, 24, 50, 24, 12, Where::Beside, 0},
      // Too tall for above or below and too wide for beside at the scale that it was looked at: the look zooms out
      // until it fits the room beside the talk.
      {"a tall stall standing out to the right, lying", kLyingWindow, 100, 10, 50, 60, 12, Where::Beside, 0},
      {"a stall looked at closely, lying", kLyingWindow, 150, 24, 24, 24, 12, Where::Beside, 0},
      {"a stall, standing", kStandingWindow, 100, 24, 24, 24, 12, Where::Above, 0},
      {"a stall a little too tall for above, standing", kStandingWindow, 100, 24, 90, 24, 13, Where::Below, 0},
      // Too wide for beside the talk and too tall for above or below it even at the smallest scale.
      {"a ride, lying", kLyingWindow, 100, 70, 40, 70, 30, Where::AboveTheTalkMovedDown, 0},
      {"a stall too tall for above or below, standing", kStandingWindow, 100, 24, 120, 24, 12,
       Where::AboveTheTalkMovedDown, 0},
      // Even the room that the talk leaves at the bottom is too small, at the smallest scale (85) 41 x 223: in the
      // bottom left corner of the open area, where the room below is the larger and the talk's bubble leaves a strip
      // down the left edge, 113 of its rows and 38 of its columns lie under the talk in the middle.
      {"a stall too tall for any room, standing", kStandingWindow, 100, 24, 250, 24, 12, Where::LeastCovered,
       113 * 38},
  };
  constexpr int kFrames = 10;
  for (const Case& c : cases) {
    view = c.window.view;
    open = c.window.open;
    talk = c.window.talk;
    Camera camera(Location(50, 50));
    camera.SetScale(c.scale);
    const PointF place = MapChip::ToIsometricViewCenter(Location(52, 50));
    camera.StartMove(place, kFrames, false);
    camera.LeaveRoomForTalk({place.X - c.left, place.Y - c.up, place.X + c.right, place.Y + c.down});
    for (int frame = 0; frame < kFrames + 2; ++frame) camera.Update();
    ASSERT_FALSE(camera.IsMoving()) << c.what;
    EXPECT_LE(camera.Scale(), c.scale) << c.what << ": a look for a talk never zooms in";
    EXPECT_GE(camera.Scale(), camera.GetScaleMin()) << c.what;

    const Point topLeft = camera.ToScreenPosition(PointF(place.X - c.left, place.Y - c.up));
    const Point bottomRight = camera.ToScreenPosition(PointF(place.X + c.right, place.Y + c.down));
    const RectangleF shown{static_cast<float>(topLeft.X), static_cast<float>(topLeft.Y),
                           static_cast<float>(bottomRight.X), static_cast<float>(bottomRight.Y)};
    const RectangleF clear = Edges(open);
    const RectangleF covering = Edges(Rect(talk.X, talk.Y + camera.TalkShiftY(), talk.Width, talk.Height));
    EXPECT_EQ(camera.TalkShiftY() > 0, c.where == Where::AboveTheTalkMovedDown) << c.what;
    EXPECT_TRUE(covering.top >= clear.top && covering.bottom <= clear.bottom) << c.what << ": the talk left the open area";
    const std::string at = std::string(c.what) + ": at " + std::to_string(shown.left) + "," +
                           std::to_string(shown.top) + " to " + std::to_string(shown.right) + "," +
                           std::to_string(shown.bottom);
    EXPECT_TRUE(shown.left >= clear.left && shown.top >= clear.top && shown.right <= clear.right &&
                shown.bottom <= clear.bottom)
        << at << ", under a bar or the buttons";
    EXPECT_NEAR(SharedArea(shown, covering), c.covered, 1) << at;
    switch (c.where) {
      case Where::Above:
      case Where::AboveTheTalkMovedDown:
        EXPECT_LE(shown.bottom, covering.top) << at;
        break;
      case Where::Below:
        EXPECT_GE(shown.top, covering.bottom) << at;
        break;
      case Where::Beside:
        EXPECT_TRUE(shown.right <= covering.left || shown.left >= covering.right) << at;
        break;
      case Where::LeastCovered:
        break;
    }
  }
}

// The camera's record keeps the corner of the view, and the window may have another shape when the park opens again.
class CameraOfASavedParkTest : public SiteFixture, public AnsweringParkHost {
 protected:
  CameraOfASavedParkTest() { Install(this); }

  Size ParkViewSize() const override { return view; }
  int ParkState() const override { return state; }
  static Point MiddleOf(const Camera& camera) {
    return Point(camera.Position()) + Point(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2);
  }

  Size view{426, 266};
  int state = STATE_MAIN;
};

const Point kGate = Point(MapChip::ToIsometricViewCenter(Location(99, 56)));
constexpr Size kLandscape(640, 400), kPortrait(360, 640);

// What the player last looked at, the middle of the view or the cell last tapped, is in the middle of the view when the
// park opens again, in the window it was saved in and in one of any other size or shape, at any zoom. A park saved
// with its cursor in the middle opens on the very corner it was saved on in the same window.
TEST_F(CameraOfASavedParkTest, AContinuedParkIsCentredOnWhatThePlayerLastLookedAtInAnyWindow) {
  const struct {
    const char* what;
    Size savedIn;
    Point cursorOffCentre;  // On the saved view.
    int scale;
    Size openedIn;
  } cases[] = {
      {"landscape to portrait", kLandscape, {}, 100, kPortrait},
      {"portrait to landscape", kPortrait, {}, 100, kLandscape},
      {"into a smaller window, zoomed out", kLandscape, {}, 60, Size(240, 265)},
      {"into a wider window, zoomed in", Size(426, 266), {}, 150, Size(1280, 400)},
      {"a tapped cell, landscape to portrait", kLandscape, {200, -120}, 100, kPortrait},
      {"a tapped cell, in the same window", kLandscape, {-250, 150}, 100, kLandscape},
      {"the same window", kLandscape, {}, 100, kLandscape},
  };
  for (const auto& [what, savedIn, cursorOffCentre, scale, openedIn] : cases) {
    view = savedIn;
    Camera& camera = GetWorld().GetCamera();
    camera.SetScale(scale);
    camera.SetCameraPosition(kGate - Point(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2));
    const PointF savedCorner = camera.Position();
    const Point lookedAt = MiddleOf(camera) + cursorOffCentre;
    camera.SetCursor(lookedAt);
    view = openedIn;
    SaveAndLoad();
    const Camera& loaded = GetWorld().GetCamera();
    EXPECT_EQ(loaded.Scale(), scale) << what;
    EXPECT_EQ(MiddleOf(loaded), lookedAt) << what;
    EXPECT_EQ(loaded.Cursor(), lookedAt) << what;
    if (savedIn == openedIn && cursorOffCentre == Point()) {
      EXPECT_EQ(loaded.Position(), savedCorner) << what;
    }
  }
}

// Near the map's edge the view stops at its limits, as it does in play, and the cursor stays on what it was.
TEST_F(CameraOfASavedParkTest, AParkSavedLookingAtTheMapsTipOpensAsCloseToItAsTheLimitsAllow) {
  const Point leftTip = Point(MapChip::ToIsometricViewCenter(Location(0, 110)));
  for (const Size openedIn : {kPortrait, kLandscape, Size(1280, 800)}) {
    view = kLandscape;
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(leftTip - Point(view.Width / 2, view.Height / 2));
    const Point lookedAt = MiddleOf(camera);
    view = openedIn;
    SaveAndLoad();
    const Camera& loaded = GetWorld().GetCamera();
    EXPECT_EQ(loaded.Cursor(), lookedAt) << openedIn.Width;
    // The left limit lets the view's middle reach the map's left tip and no farther.
    EXPECT_EQ(MiddleOf(loaded).Y, lookedAt.Y) << openedIn.Width;
    EXPECT_LE(std::abs(MiddleOf(loaded).X - lookedAt.X), 1) << openedIn.Width;
  }
}

// A tapped cell with a row of buttons comes to the middle of the view, under the marker, and the row stays up as the
// map glides. A cell with no row, or a press during the glide, leaves the map where it is.
TEST_F(CameraOfASavedParkTest, APickedCellGlidesUnderTheMiddleOfTheViewWithItsRowUp) {
  const Location path = At(3, 2);
  GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kSandstonePath], path, 0, 1, Map::BuildFlags::None);
  FinishWorks();
  Camera& camera = GetWorld().GetCamera();
  auto& buttons = GetWorld().GetSystem<ButtonSystem>();
  const PointF cell = MapChip::ToIsometricViewCenter(path);
  const auto tap = [&](const PointF& at) {
    EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(at) + Point(3, 1)});
  };
  const Point offCentre(150, 90);
  const auto lookAway = [&] {
    camera.SetCameraPosition(Point(cell) - offCentre - Point(view.Width / 2, view.Height / 2));
  };

  lookAway();
  tap(cell);
  ASSERT_TRUE(buttons.IsRowShown());
  EXPECT_EQ(camera.Cursor(), Point(cell));
  int frames = 0;
  for (; camera.IsGliding() && frames < 100; ++frames) {
    const Point before = MiddleOf(camera);
    camera.Update();
    EXPECT_NE(MiddleOf(camera), before) << frames;
    EXPECT_EQ(camera.Cursor(), Point(cell)) << frames;
  }
  EXPECT_GT(frames, 1);
  EXPECT_LT(frames, 30);
  EXPECT_EQ(MiddleOf(camera), Point(cell));
  EXPECT_TRUE(buttons.IsRowShown());

  lookAway();
  const PointF stillCorner = camera.Position();
  tap(MapChip::ToIsometricViewCenter(At(-6, -6)));  // Wild land, with nothing to do.
  EXPECT_FALSE(buttons.IsRowShown());
  EXPECT_FALSE(camera.IsGliding());
  camera.Update();
  EXPECT_EQ(camera.Position(), stillCorner);

  lookAway();
  tap(cell);
  camera.Update();
  TouchEvent press;
  camera.OnTouchCamera(TouchEvent::TYPE_DOWN, 0, press);
  EXPECT_FALSE(camera.IsGliding());
  const PointF stoppedAt = camera.Position();
  camera.Update();
  EXPECT_EQ(camera.Position(), stoppedAt);
}

// The row of a tapped cell and the name over it stand at the foot of the view. In a view whose foot lies far below its
// middle, as a portrait one's does, the cell glides on down to stand just over the name, clear of it; in a low one, as
// a window of 1280 x 800 shows, the middle is that near already.
TEST_F(CameraOfASavedParkTest, APickedCellGlidesToStandJustOverItsNameInAnyView) {
  // Where the name's box over the row begins, from the view's foot.
  constexpr int kNameTopFromTheFoot = 104 + 7;
  const Location path = At(3, 2);
  GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kSandstonePath], path, 0, 1, Map::BuildFlags::None);
  FinishWorks();
  Camera& camera = GetWorld().GetCamera();
  const PointF cell = MapChip::ToIsometricViewCenter(path);
  // Rounding to whole units of the map leaves the cell this far off its place on the screen.
  constexpr int kRounding = 1;
  for (const auto& [shape, size] :
       {std::pair{"low", Size(426, 266)}, std::pair{"landscape", kLandscape}, std::pair{"portrait", kPortrait}}) {
    view = size;
    for (const int scale : {60, 100, 160}) {
      const std::string what = std::string(shape) + " at " + std::to_string(scale) + "%";
      camera.SetScale(scale);
      camera.SetCameraPosition(Point(cell) - Point(150, 90) - Point(view.Width / 2, view.Height / 2));
      EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(cell) + Point(3, 1)});
      for (int frames = 0; camera.IsGliding() && frames < 100; ++frames) camera.Update();
      ASSERT_FALSE(camera.IsGliding()) << what;

      const int middle = camera.ToScreenPosition(cell).Y, foot = middle + camera.ToScreenUnits(MapChip::Step.Y);
      const int nameTop = view.Height - kNameTopFromTheFoot, tile = camera.ToScreenUnits(2 * MapChip::Step.Y);
      EXPECT_NEAR(camera.ToScreenPosition(cell).X, view.Width / 2, kRounding) << what;
      EXPECT_GE(middle, view.Height / 2 - kRounding) << what << ": the cell stands over the middle";
      EXPECT_LT(foot, nameTop) << what << ": the cell runs into its name";
      EXPECT_LE(nameTop - middle, 2 * tile) << what << ": the name stands " << nameTop - middle
                                            << " below the cell's middle";
    }
  }
}

}  // namespace
}  // namespace merrow
