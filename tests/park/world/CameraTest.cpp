#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "framework/app/TouchEvent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/world/Camera.h"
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

// The camera's record keeps the corner of the view, and the window may have another shape when the park opens again.
class CameraOfASavedParkTest : public SiteFixture, public AnsweringParkHost {
 protected:
  CameraOfASavedParkTest() { Install(this); }

  Size ParkViewSize() const override { return view; }
  Rect OpenMapArea() const override { return open.value_or(AnsweringParkHost::OpenMapArea()); }
  int ParkState() const override { return state; }
  static Point MiddleOf(const Camera& camera) {
    return Point(camera.Position()) + Point(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2);
  }

  Size view{426, 266};
  std::optional<Rect> open;
  int state = STATE_MAIN;
};

const Point kGate = Point(MapChip::ToIsometricViewCenter(Location(99, 56)));

// A narrower or lower window opens on the same corner; the cursor, which would lie past its edge, comes to its middle.
TEST_F(CameraOfASavedParkTest, AParkOpenedInANarrowerWindowKeepsItsViewAndCentresTheCursor) {
  for (const Size shape : {Size(133, 213), Size(100, 266), Size(426, 100)}) {
    view = Size(426, 266);
    GetWorld().GetCamera().SetCameraPosition(kGate - Point(view.Width / 2, view.Height / 2));
    const PointF saved = GetWorld().GetCamera().Position();
    view = shape;
    SaveAndLoad();
    const Camera& loaded = GetWorld().GetCamera();
    EXPECT_EQ(loaded.Position(), saved) << shape.Width << "x" << shape.Height;
    EXPECT_EQ(loaded.Cursor(), MiddleOf(loaded)) << shape.Width << "x" << shape.Height;
  }
}

// A tap leaves the cursor where it fell; the park opens again as it was, in its own window and in a wider one.
TEST_F(CameraOfASavedParkTest, AParkOpenedInTheSameOrAWiderWindowOpensAsItWasSaved) {
  for (const Size shape : {Size(426, 266), Size(640, 360)}) {
    view = Size(426, 266);
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(kGate - Point(view.Width / 2, view.Height / 2));
    const Point tapped = kGate + Point(view.Width / 5, view.Height / 5);
    camera.SetCursor(tapped);
    const PointF saved = camera.Position();
    view = shape;
    SaveAndLoad();
    EXPECT_EQ(GetWorld().GetCamera().Position(), saved) << shape.Width << "x" << shape.Height;
    EXPECT_EQ(GetWorld().GetCamera().Cursor(), tapped) << shape.Width << "x" << shape.Height;
  }
}

// A park continued in the same window opens as it was saved. A cursor that still shows stays where the last tap left
// it; one that a drag of the map carried off the screen, or under the bars or the buttons down the sides, comes to the
// middle of the view.
TEST_F(CameraOfASavedParkTest, AParkContinuedInTheSameWindowKeepsItsViewWhereverTheCursorWas) {
  constexpr int kLeftColumn = 30, kTopBar = 20, kSideMenu = 40, kSoftKeys = 25;
  open = Rect(kLeftColumn, kTopBar, view.Width - kLeftColumn - kSideMenu, view.Height - kTopBar - kSoftKeys);
  const struct {
    const char* where;
    Point onScreen;
    bool hidden;
  } cases[] = {
      {"near the right edge", {open->Right() - 2, view.Height / 2}, false},
      {"near the bottom left corner", {open->X + 1, open->Bottom() - 2}, false},
      {"near the top", {view.Width / 2, open->Y}, false},
      {"under the side menu", {view.Width - kSideMenu / 2, view.Height / 2}, true},
      {"under the column at the left", {kLeftColumn / 2, view.Height / 2}, true},
      {"under the top bar", {view.Width / 2, kTopBar / 2}, true},
      {"under the soft keys", {view.Width / 2, view.Height - 1}, true},
      {"a drag away past the left edge", {-view.Width, view.Height / 2}, true},
      {"a drag away below the bottom", {view.Width / 3, view.Height * 2}, true},
  };
  for (const auto& [where, onScreen, hidden] : cases) {
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(kGate - Point(view.Width / 2, view.Height / 2));
    const PointF saved = camera.Position();
    const Point cursor = Point(saved) + onScreen;
    camera.SetCursor(cursor);
    SaveAndLoad();
    const Camera& loaded = GetWorld().GetCamera();
    EXPECT_EQ(loaded.Position(), saved) << where;
    EXPECT_EQ(loaded.Cursor(), hidden ? MiddleOf(loaded) : cursor) << where;
  }
}

// A park opens in its main state, so what the screen up before the load was doing, even a build, decides nothing: a
// hidden cursor comes to the middle of the saved view. Only a saved corner that shows nothing of the map in the new
// window brings the view round to the cursor.
TEST_F(CameraOfASavedParkTest, AParkCentresOnItsCursorOnlyWhereItsViewShowsNoMap) {
  const Point mapLeftCorner = Point(MapChip::ToIsometricViewCenter(Location(0, 110)));
  const struct {
    const char* what;
    int stateDuringLoad;
    Point cursor;
    Point corner;  // Of the saved view.
    Size reopenedIn;
    bool viewComesToCursor;
  } cases[] = {
      {"a road under way on the screen left", STATE_BUILD_ROAD, kGate, kGate - Point(600, 0), view, false},
      {"a ride carried to its place on the screen left", STATE_BUILD, kGate, kGate - Point(0, 400), view, false},
      {"a corner left of the map's left tip", STATE_MAIN, mapLeftCorner + Point(200, 0),
       mapLeftCorner - Point(300, 150), Size(100, 100), true},
  };
  for (const auto& [what, stateDuringLoad, cursor, corner, reopenedIn, viewComesToCursor] : cases) {
    view = Size(426, 266);
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(corner);
    camera.SetCursor(cursor);
    const PointF saved = camera.Position();
    state = stateDuringLoad;
    view = reopenedIn;
    SaveAndLoad();
    state = STATE_MAIN;
    const Camera& loaded = GetWorld().GetCamera();
    if (viewComesToCursor) {
      EXPECT_EQ(MiddleOf(loaded), cursor) << what;
      EXPECT_EQ(loaded.Cursor(), cursor) << what;
    } else {
      EXPECT_EQ(loaded.Position(), saved) << what;
      EXPECT_EQ(loaded.Cursor(), MiddleOf(loaded)) << what;
    }
  }
}

}  // namespace
}  // namespace merrow
