#include <gtest/gtest.h>

#include <future>

#include "framework/data/Config.h"
#include "playtest/Player.h"
#include "support/DriverLeaks.h"
#include "support/TempPlayerFolder.h"
#include "support/VirtualDesktop.h"

namespace merrow {
namespace {

constexpr char kTitle[] = "merrow hill keys test";
constexpr int kReaction = 20;

// The game in a real window of an X server of its own, played with the keys and the mouse of that server.
class RealKeysTest : public testing::Test {
 protected:
  // Runs xdotool commands on the window, in which %1 stands for it, while the frames go on.
  void Do(const std::string& commands) {
    auto done = std::async(std::launch::async, VirtualDesktop::Do, kTitle, commands);
    player_.AwaitWork(commands, [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    ASSERT_TRUE(done.get()) << commands;
    player_.Frames(kReaction);
  }

  // Where the text was last drawn, in window pixels.
  std::string PlaceOf(const String& text) const {
    for (const Player::DrawnText& drawn : player_.Texts()) {
      if (drawn.text == text)
        return std::to_string(static_cast<int>(drawn.x)) + " " + std::to_string(static_cast<int>(drawn.y));
    }
    ADD_FAILURE() << "no " << text.ToUtf8() << " is drawn";
    return "0 0";
  }

  IgnoreDriverLeaks driver_;
  VirtualDesktop desktop_;
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .realWindow = kTitle}};
};

// The title is a form-editor screen, whose buttons the number keys do not press: 0 is no shortcut for Start. Back is
// Escape, and Backspace as well.
TEST_F(RealKeysTest, TheDigitZeroLeavesTheTitleAndBackspaceGoesBack) {
  EXPECT_TRUE(Config::USE_FORMEDITOR);
  player_.WaitForForm("Title");
  player_.Frames(kReaction);
  Do("windowfocus --sync %1");

  Do("key --window 0 0");
  EXPECT_NE(player_.TopFormName().find("Title"), std::string::npos) << player_.TopFormName();

  Do("mousemove --window %1 " + PlaceOf(u"Start") + " click 1");
  player_.WaitForForm("SaveSlot");
  player_.Frames(kReaction);
  Do("key --window 0 BackSpace");
  player_.WaitForForm("Title");
}

}  // namespace
}  // namespace merrow
