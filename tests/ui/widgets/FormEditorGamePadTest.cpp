/*
 * Opens a bare screen that adds two pad buttons as it draws, then checks which one was registered
 * and that tapping the third soft key's label ends the screen.
 */
#include "support/WidgetFixture.h"
#include "ui/surfaces/GamePad.h"
#include "ui/widgets/FormEditorGamePad.h"
#include "ui/widgets/WidgetWindow.h"

namespace merrow {
namespace {

using ID = FormEditorGamePad::ID;

class PadScreen : public WidgetWindow {
 public:
  PadScreen() { softId3_ = SOFT::ROTATE; }
  void Draw(Graphics& g) override {
    // A null Graphics still registers the button; enable=false, below, keeps DOWN out.
    FormEditorGamePad::AddTouch(nullptr, 50, 50, ID::UP, 1);
    FormEditorGamePad::AddTouch(&g, 50, 150, ID::DOWN, 1, /*enable=*/false);
    WidgetWindow::Draw(g);
  }
  // Answering true to SOFT3 finishes the screen, which shows that the tap arrived as that key.
  bool OnTouch(Key::ID key) override { return key == Key::ID::SOFT3; }
};

using FormEditorGamePadTest = WidgetFixture;

TEST_F(FormEditorGamePadTest, EnabledButtonsAreRegisteredAndTheThirdSoftKeyPressesItsKey) {
  const Ref<PadScreen> screen = Open<PadScreen>();
  EXPECT_TRUE(GamePad::GetInstance().GetComponent(Ordinal(ID::UP), 1));
  EXPECT_FALSE(GamePad::GetInstance().GetComponent(Ordinal(ID::DOWN), 1));
  player.Tap(u"Rotate");
  EXPECT_TRUE(screen->IsFinished());
}

}  // namespace
}  // namespace merrow
