#include <gtest/gtest.h>

#include "framework/app/TouchEvent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/MenuData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "platform/HeadlessWindow.h"
#include "screens/park/GameForm.h"
#include "screens/park/PhoneButton.h"
#include "support/ScreenFixture.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr int kSlideFrames = 20;

// The park with workers left to call, so that the telephone stands at the lower right.
class PhoneButtonTest : public ScreenFixture {
 protected:
  PhoneButtonTest() {
    Data::Menu[MenuData::ID_PHONE].state_ = BaseData::STATE_FOUND;
    S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 3;
    GameForm::GetInstance().UpdatePhone();
    AwaitScreen();
  }

  static PhoneButton& Phone() { return *GameForm::GetInstance().GetPhoneButton(); }
  // Where the button's middle lies on the window.
  static PointF Centre(const Rect& bounds) {
    const float scale = ParkHost::Current().ViewScaleRatio() / 100;
    return {(bounds.X + bounds.Width / 2) * scale, (bounds.Y + bounds.Height / 2) * scale};
  }
};

// It slides in from beyond the right edge over its first frames and comes to rest against the right edge at the lower
// right, higher in portrait. A disabled one stands still.
TEST_F(PhoneButtonTest, SlidesInFromTheRightEdgeAndStandsStillWhileDisabled) {
  const struct {
    PixelSize window;
    bool portrait;
    int rise;
    int overhang;
  } cases[] = {{HeadlessWindow::kDefaultSize, false, 62, 0}, {{532, 852}, true, 74, 4}};
  for (const auto& [window, portrait, rise, overhang] : cases) {
    player_.Resize(window);
    AwaitScreen();
    GameView& view = GameView::GetInstance();
    const int right = view.GetGameWidth();
    const int bottom = view.GetGameHeight() - (portrait ? view.BottomSafeAreaHeight() : 0);
    PhoneButton phone;
    const int width = phone.GetBounds().Width;
    EXPECT_EQ(phone.Position().X, right) << window.width;
    EXPECT_EQ(phone.Position().Y, bottom - rise) << window.width;

    phone.Disable();
    for (int frame = 0; frame < kSlideFrames; ++frame) phone.Update();
    EXPECT_EQ(phone.Position().X, right) << window.width;

    phone.Enable();
    for (int frame = 0; frame < kSlideFrames + 1; ++frame) phone.Update();
    EXPECT_EQ(phone.Position().X, right - width + overhang) << window.width;
    EXPECT_EQ(phone.Position().Y, bottom - rise) << window.width;
    EXPECT_TRUE(phone.IsButtonEnable());
  }
}

// A click on it opens the construction screen; a drag that starts on it neither opens it nor moves the map.
TEST_F(PhoneButtonTest, AClickCallsWorkersAndADragOnItLeavesTheMapAlone) {
  ASSERT_TRUE(Phone().Enabled());
  const PointF centre = Centre(Phone().GetBounds());
  const PointF camera = World::Current().GetCamera().Position();
  player_.Drag(centre.X, centre.Y, centre.X - 120, centre.Y - 60);
  AwaitScreen();
  EXPECT_EQ(World::Current().GetCamera().Position(), camera);
  EXPECT_FALSE(IsOnTop("Construction")) << player_.TopFormName();

  player_.Tap(centre.X, centre.Y);
  AwaitScreen();
  EXPECT_TRUE(IsOnTop("Construction")) << player_.TopFormName();
}

// Only a click on it acts; every other touch on it stops there, and touches of other regions pass on.
TEST_F(PhoneButtonTest, ItKeepsTheTouchesOfItsRegionAndPassesTheRest) {
  const struct {
    int id, value, type;
    bool passes;
  } cases[] = {
      {GameView::ID_BUTTON, GameView::VALUE_PHONE_BUTTON, TouchEvent::TYPE_DOWN, false},
      {GameView::ID_BUTTON, GameView::VALUE_PHONE_BUTTON, TouchEvent::TYPE_DRAG, false},
      {GameView::ID_BUTTON, GameView::VALUE_PHONE_BUTTON, TouchEvent::TYPE_UP, false},
      {GameView::ID_BUTTON, GameView::VALUE_SIDE_MENU, TouchEvent::TYPE_CLICK, true},
      {GameView::ID_CAMERA, GameView::VALUE_PHONE_BUTTON, TouchEvent::TYPE_CLICK, true},
  };
  for (const auto& [id, value, type, passes] : cases) {
    const auto region = New<TouchComponent>();
    region->id = id;
    region->value = value;
    TouchEvent touch(type, region);
    EXPECT_EQ(Phone().OnTouchEvent(touch), passes) << id << " " << value << " " << type;
  }
  AwaitScreen();
  EXPECT_FALSE(IsOnTop("Construction")) << player_.TopFormName();
}

// With no contract left the park shows no telephone, and a tap there is the map's.
TEST_F(PhoneButtonTest, WithoutContractedWorkersThereIsNoTelephone) {
  const PointF centre = Centre(Phone().GetBounds());
  S::Int(SAVEI_CONTRACTED_WORKERS_NUM) = 0;
  GameForm::GetInstance().UpdatePhone();
  EXPECT_FALSE(Phone().Enabled());
  player_.Tap(centre.X, centre.Y);
  AwaitScreen();
  EXPECT_FALSE(IsOnTop("Construction")) << player_.TopFormName();
}

}  // namespace
}  // namespace merrow
