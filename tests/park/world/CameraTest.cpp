#include <gtest/gtest.h>

#include <optional>

#include "framework/app/TouchEvent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

class CameraTest : public testing::Test, public AnsweringParkHost {
 protected:
  CameraTest() { Install(this); }
  ~CameraTest() override { Install(nullptr); }

  Size ParkViewSize() const override { return {400, 200}; }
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

// A mouse flick as the window reports it: a step of the hand every 10 ms, then the release a while after the last.
// Each dispatch of the frames sends what the hand did since the last one: one drag step of all its moves, stamped
// with the time of the last, and then the release, or that the finger is still held, at the time of the dispatch.
// How far the map goes on after the release.
float GlideAfterAFlick(int framesPerSecond, int64_t restMs) {
  constexpr int kMoves = 8, kMoveStep = 24, kMoveEveryMs = 10, kDownAtMs = 1000;
  const auto moveAt = [](int move) { return int64_t{kDownAtMs + kMoveEveryMs * (move + 1)}; };
  const int64_t releaseAt = moveAt(kMoves - 1) + restMs;
  const auto send = [](Camera& camera, int type, int x, int dx, int64_t at) {
    TouchEvent e;
    e.x = x;
    e.dx = dx;
    e.time = at;
    camera.OnTouchCamera(type, 0, e);
  };

  Camera camera(Location(50, 50));
  send(camera, TouchEvent::TYPE_DOWN, 0, 0, kDownAtMs);
  int sent = 0;
  for (int64_t frame = 1;; ++frame) {
    const int64_t now = kDownAtMs + frame * 1000 / framesPerSecond;
    int moved = sent;
    while (moved < kMoves && moveAt(moved) <= now) ++moved;
    if (moved > sent) send(camera, TouchEvent::TYPE_GRID_DRAG, moved * kMoveStep, (moved - sent) * kMoveStep,
                           moveAt(moved - 1));
    sent = moved;
    if (releaseAt <= now) break;
    send(camera, TouchEvent::TYPE_ON, sent * kMoveStep, 0, now);
  }
  send(camera, TouchEvent::TYPE_UP, kMoves * kMoveStep, 0, releaseAt);
  const float lifted = camera.Position().X;
  for (int frame = 0; frame < 60; ++frame) camera.Update();
  return lifted - camera.Position().X;
}

TEST_F(CameraTest, AFlickGlidesOnAtAnyPaceOfFramesUnlessTheHandStoppedBeforeLettingGo) {
  for (const int framesPerSecond : {30, 60, 300}) {
    for (const int64_t restMs : {0, 10, 20}) {
      EXPECT_GT(GlideAfterAFlick(framesPerSecond, restMs), 24) << framesPerSecond << " fps, released " << restMs
                                                               << " ms after the last move";
    }
    EXPECT_EQ(GlideAfterAFlick(framesPerSecond, 200), 0) << framesPerSecond << " fps, rested 200 ms";
  }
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

// The camera's record keeps the corner of the view, and the window may have another shape when the park opens again.
class CameraOfASavedParkTest : public SiteFixture, public AnsweringParkHost {
 protected:
  CameraOfASavedParkTest() { Install(this); }

  Size ParkViewSize() const override { return view; }
  Rect OpenMapArea() const override { return open.value_or(AnsweringParkHost::OpenMapArea()); }
  static Point MiddleOf(const Camera& camera) {
    return Point(camera.Position()) + Point(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2);
  }

  Size view{426, 266};
  std::optional<Rect> open;
};

TEST_F(CameraOfASavedParkTest, AParkOpenedInANarrowerWindowShowsInTheMiddleWhatWasThere) {
  const Point gate = Point(MapChip::ToIsometricViewCenter(Location(99, 56)));
  for (const Size shape : {Size(133, 213), Size(100, 266), Size(426, 100)}) {
    view = Size(426, 266);
    GetWorld().GetCamera().SetCameraPosition(gate - Point(view.Width / 2, view.Height / 2));
    ASSERT_EQ(MiddleOf(GetWorld().GetCamera()), gate);
    view = shape;
    SaveAndLoad();
    EXPECT_EQ(MiddleOf(GetWorld().GetCamera()), gate) << shape.Width << "x" << shape.Height;
  }
}

// A tap leaves the cursor where it fell; the park opens again as it was, in its own window and in a wider one.
TEST_F(CameraOfASavedParkTest, AParkOpenedInTheSameOrAWiderWindowOpensAsItWasSaved) {
  const Point gate = Point(MapChip::ToIsometricViewCenter(Location(99, 56)));
  for (const Size shape : {Size(426, 266), Size(640, 360)}) {
    view = Size(426, 266);
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(gate - Point(view.Width / 2, view.Height / 2));
    camera.SetCursor(gate + Point(view.Width / 5, view.Height / 5));
    const PointF saved = camera.Position();
    view = shape;
    SaveAndLoad();
    EXPECT_EQ(GetWorld().GetCamera().Position(), saved) << shape.Width << "x" << shape.Height;
  }
}

// A tap near the view's edge leaves the cursor there, and a park saved then and continued in the same window opens as
// it was; only a cursor that the bars or the buttons down the sides hide brings the view round to it.
TEST_F(CameraOfASavedParkTest, AParkContinuedInTheSameWindowMovesOnlyForACursorUnderTheBars) {
  constexpr int kLeftColumn = 30, kTopBar = 20, kSideMenu = 40, kSoftKeys = 25;
  open = Rect(kLeftColumn, kTopBar, view.Width - kLeftColumn - kSideMenu, view.Height - kTopBar - kSoftKeys);
  const Point gate = Point(MapChip::ToIsometricViewCenter(Location(99, 56)));
  const struct {
    const char* where;
    Point onScreen;
    bool moves;
  } cases[] = {
      {"near the right edge", {open->Right() - 2, view.Height / 2}, false},
      {"near the bottom left corner", {open->X + 1, open->Bottom() - 2}, false},
      {"near the top", {view.Width / 2, open->Y}, false},
      {"under the side menu", {view.Width - kSideMenu / 2, view.Height / 2}, true},
      {"under the column at the left", {kLeftColumn / 2, view.Height / 2}, true},
      {"under the top bar", {view.Width / 2, kTopBar / 2}, true},
      {"under the soft keys", {view.Width / 2, view.Height - 1}, true},
  };
  for (const auto& [where, onScreen, moves] : cases) {
    Camera& camera = GetWorld().GetCamera();
    camera.SetCameraPosition(gate - Point(view.Width / 2, view.Height / 2));
    const PointF saved = camera.Position();
    const Point cursor = Point(saved) + onScreen;
    camera.SetCursor(cursor);
    SaveAndLoad();
    const Camera& loaded = GetWorld().GetCamera();
    if (moves) {
      EXPECT_EQ(MiddleOf(loaded), cursor) << where;
    } else {
      EXPECT_EQ(loaded.Position(), saved) << where;
    }
    EXPECT_EQ(loaded.Cursor(), cursor) << where;
  }
}

}  // namespace
}  // namespace merrow
