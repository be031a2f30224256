#include <gtest/gtest.h>

#include <vector>

#include "framework/services/WindowPanels.h"
#include "platform/HeadlessWindow.h"
#include "platform/Platform.h"
#include "support/ScreenFixture.h"

namespace merrow {
namespace {

bool IsAsking() { return WindowPanels::GetInstance().Top() != nullptr; }
HeadlessWindow& TheWindow() { return static_cast<HeadlessWindow&>(Window::Current()); }
void PressCloseButton() { TheWindow().Post(WindowChange::CloseRequested); }

// Answers each quit question once with the given keys, and counts them.
class CloseButtonTest : public ScreenFixture {
 protected:
  CloseButtonTest() {
    player_.SetFrameHook([this] {
      if (!IsAsking()) {
        answered_ = false;
      } else if (!std::exchange(answered_, true)) {
        ++questions_;
        for (const KeyCode key : answer_) TheWindow().Stroke(key);
      }
    });
  }

  std::vector<KeyCode> answer_{KeyCode::Escape};
  bool answered_ = false;
  int questions_ = 0;
};

// The park and the screens over it ask the quit question first, once however often the button is pressed; No plays on,
// and Yes ends the game as Back's question does.
TEST_F(CloseButtonTest, ThePlayIsNeverEndedUnasked) {
  Open(u"Menu");
  PressCloseButton();
  PressCloseButton();
  AwaitScreen();
  EXPECT_EQ(questions_, 1);
  EXPECT_FALSE(IsAsking());
  EXPECT_FALSE(Platform::Current().IsQuitRequested());
  EXPECT_TRUE(IsOnTop("SubFormMenu"));

  // Enter alone takes the focused answer, which is No.
  player_.CloseAll();
  answer_ = {KeyCode::Return};
  PressCloseButton();
  player_.Frames(60);
  EXPECT_EQ(questions_, 2);
  EXPECT_FALSE(Platform::Current().IsQuitRequested());

  answer_ = {KeyCode::Right, KeyCode::Return};
  PressCloseButton();
  EXPECT_THROW(player_.Frames(60), GameEnded);
  EXPECT_EQ(questions_, 3);
}

TEST(CloseButtonOnTheTitleTest, QuitsAtOnce) {
  TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.WaitForForm("Title");
  player.WaitUntil("the version", [&] { return player.Sees(u"ver 1.47"); });
  PressCloseButton();
  EXPECT_THROW(player.Frames(2), GameEnded);
}

}  // namespace
}  // namespace merrow
