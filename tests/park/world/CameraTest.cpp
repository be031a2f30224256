#include <gtest/gtest.h>

#include "framework/app/TouchEvent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/world/Camera.h"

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

TEST_F(CameraTest, ADragScrollsAndCoastsUnlessTheFingerRested) {
  for (const bool rests : {false, true}) {
    Camera camera(Location(50, 50));
    Touch(camera, TouchEvent::TYPE_DOWN);
    Touch(camera, TouchEvent::TYPE_GRID_DRAG, 3, 3);
    Touch(camera, TouchEvent::TYPE_GRID_DRAG, 33, 30);
    EXPECT_EQ(camera.Position().X, -230);
    Touch(camera, TouchEvent::TYPE_ON);
    if (rests) Touch(camera, TouchEvent::TYPE_ON);
    Touch(camera, TouchEvent::TYPE_UP);
    for (int frame = 0; frame < 30; ++frame) camera.Update();
    EXPECT_FALSE(camera.Update());
    EXPECT_EQ(camera.Position().X < -230, !rests);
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

}  // namespace
}  // namespace merrow
