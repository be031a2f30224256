/*
 * Drives FormEditorCamera with made-up touches and frame updates, checking drags, glides, zoom
 * limits and queued moves, and then an OffscreenUtil that owns such a camera. Touches change the
 * camera at once or leave it a speed, and Update carries the motion on, so the tests send touches
 * first and then run enough updates for it to settle.
 */
#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "support/Flick.h"
#include "support/WidgetFixture.h"
#include "ui/forms/SubForm.h"
#include "ui/widgets/OffscreenUtil.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// One argument fills both x and pinch, so the same helper serves for moves and for pinches.
TouchEvent Touch(int type, int x = 0, int y = 0) {
  TouchEvent e;
  e.type = type;
  e.x = e.pinch = x;
  e.y = y;
  return e;
}

using FormEditorCameraTest = WidgetFixture;
using OffscreenUtilTest = WidgetFixture;

TEST_F(FormEditorCameraTest, AFlickGlidesOnAndTheLimitsFollowTheZoom) {
  FormEditorCamera camera;
  camera.OnTouchCamera(Touch(TouchEvent::TYPE_DOWN));
  for (const int x : {10, 20}) camera.OnTouchCamera(Touch(TouchEvent::TYPE_MOVE, x));
  // False means that the release was not a tap, since the finger had dragged.
  EXPECT_FALSE(camera.OnTouchCamera(Touch(TouchEvent::TYPE_UP, 20)));
  for (int i = 0; i < 40; ++i) camera.Update();
  // The finger itself covers only 20, so most of the 81 is glide after the release.
  EXPECT_EQ(camera.CamX(), 10 + 71);

  camera.SetScale(200);
  // SetX holds the position within limits that depend on the scale, so far-off values show both
  // ends of the range at 200.
  camera.SetX(999);
  EXPECT_EQ(camera.CamX(), 90);
  camera.SetX(-999);
  EXPECT_EQ(camera.CamX(), -240);
}

TEST_F(FormEditorCameraTest, AFlickGlidesOnAtAnyPaceOfFramesUnlessTheHandStoppedBeforeLettingGo) {
  constexpr int kMoveStep = 6;
  Flick::ForEach(kMoveStep, [&](const Flick& flick, bool glides, const std::string& what) {
    FormEditorCamera camera;
    flick.Play([&](TouchEvent& e) { camera.OnTouchCamera(e); }, [&] { camera.Update(); });
    // Taken after the release, so that only the glide is measured and not the drag.
    const int lifted = camera.CamX();
    for (int frame = 0; frame < 60; ++frame) camera.Update();
    const int glide = camera.CamX() - lifted;
    if (glides) {
      // More than one step, so a single leftover move cannot pass for a glide.
      EXPECT_GT(glide, kMoveStep) << what;
    } else {
      EXPECT_EQ(glide, 0) << what;
    }
  });
}

TEST_F(FormEditorCameraTest, PinchingSticksAtFullSizeAndIsNoTap) {
  FormEditorCamera camera;
  camera.OnTouchCamera(Touch(TouchEvent::TYPE_DOWN));
  // The rows fit a running total that starts at 100 and has 40 of slack above it: 140 still shows
  // 100, 150 shows 110, and 30 is held at 50. The total keeps its value below the limit, so the
  // next 20 only brings it back to 50, and 5 more shows 55.
  for (const auto& [pinch, scale] : {std::pair{40, 100}, {10, 110}, {-120, 50}, {20, 50}, {5, 55}}) {
    camera.OnTouchCamera(Touch(TouchEvent::TYPE_PINCH, pinch));
    EXPECT_EQ(camera.Scale(), scale);
  }
  EXPECT_FALSE(camera.OnTouchCamera(Touch(TouchEvent::TYPE_UP)));
}

// A pinch that follows a drag within a moment of its last step stops the view: the release glides nothing.
TEST_F(FormEditorCameraTest, APinchAfterADragLeavesNoGlide) {
  FormEditorCamera camera;
  camera.OnTouchCamera(Touch(TouchEvent::TYPE_DOWN));
  for (const int x : {10, 20}) camera.OnTouchCamera(Touch(TouchEvent::TYPE_MOVE, x));
  camera.OnTouchCamera(Touch(TouchEvent::TYPE_PINCH, 10));
  EXPECT_FALSE(camera.OnTouchCamera(Touch(TouchEvent::TYPE_UP, 20)));
  const int released = camera.CamX();
  for (int i = 0; i < 40; ++i) camera.Update();
  EXPECT_EQ(camera.CamX(), released);
}

TEST_F(FormEditorCameraTest, QueuedMovesRunInTurn) {
  FormEditorCamera camera;
  camera.AddStateMove(100, 0);
  camera.AddStateMove(150, 0);
  camera.EndAddState();
  // Each move is done within 30 updates, and the second starts from where the first ended. A
  // target 50 further on leaves CamX 50 lower.
  for (const int x : {100, 150}) {
    EXPECT_FALSE(camera.IsStay());
    for (int i = 0; i < 30; ++i) camera.Update();
    EXPECT_EQ(camera.CamX(), (View::Width() - 32) / 2 - x);
  }
  EXPECT_TRUE(camera.IsStay());
}

TEST_F(OffscreenUtilTest, ItRendersAndTakesTapsOnlyWhileFullScreen) {
  const Ref<SubForm> owner = New<SubForm>();
  const int targetsBefore = Offscreen::OffscreenList().Count();
  int renders = 0;
  List<float> taps;
  const auto onTouch = [&](const OnTouchOffscreenArg& arg) {
    taps.Add(arg.TouchPos.X);
    return true;
  };
  Ref<OffscreenUtil> view = New<OffscreenUtil>(
      *owner, OffscreenUtil::Options{.dynamicRender = [&](const OffscreenArg&) { ++renders; }, .onTouch = onTouch});
  player.Frames(2);
  EXPECT_GT(renders, 0);

  view->camera_.SetX(5);
  // At scale 2, an area of 100 by 60 shows 50 by 30 of the source, and the camera's 5 is taken off
  // x.
  EXPECT_EQ(view->SourceRegion(100, 60, 2, {10, 0, -1, -1}, false), (editor::Rect{View::Width() - 5, 0, 50, 30}));

  const auto tap = [&] {
    for (const int type : {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_UP}) view->OnTouchEvent(Touch(type, 80));
  };
  view->camera_.SetScale(200);
  Canvas::GetInstance().PaintScreen([&](Graphics& g) { view->Draw(g, 0, 0, 100, 60, 1, {0, 0, -1, -1}, true); });
  tap();
  // The full-screen draw admits taps until the next Update. With no new draw after it, the second
  // tap is dropped, leaving one entry: 80 on the screen at a zoom of 200 is 40 in the picture.
  view->Update();
  tap();
  EXPECT_EQ(taps, List<float>{40});

  // Letting go of the view must also take its target off the shared list.
  view = nullptr;
  EXPECT_EQ(Offscreen::OffscreenList().Count(), targetsBefore);
}

}  // namespace
}  // namespace merrow
