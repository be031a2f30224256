#include <gtest/gtest.h>

#include <future>

#include "framework/data/Config.h"
#include "framework/services/WindowPanels.h"
#include "playtest/Player.h"
#include "screens/online/SpForm.h"
#include "support/DriverLeaks.h"
#include "support/TempPlayerFolder.h"
#include "support/VirtualDesktop.h"
#include "ui/forms/FormManager.h"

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
    const Player::DrawnText* drawn = Find(text);
    return drawn ? Place(drawn->x, drawn->y) : "0 0";
  }
  const Player::DrawnText* Find(const String& text) const {
    for (const Player::DrawnText& drawn : player_.Texts()) {
      if (drawn.text == text) return &drawn;
    }
    ADD_FAILURE() << "no " << text.ToUtf8() << " is drawn";
    return nullptr;
  }
  static std::string Place(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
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

// On the support screen, which holding the pad's support button opens over the title, a click on a row in the middle
// of the window, past the row's words, chooses that row and asks what the row does.
TEST_F(RealKeysTest, AClickBesideASupportRowsWordsChoosesItAndAsks) {
  player_.WaitForForm("Title");
  const Ref<SpForm> form = New<SpForm>();
  FormManager::GetInstance().Push(form);
  player_.Frames(kReaction);
  Do("windowfocus --sync %1");
  Do("key --window 0 Down");
  ASSERT_EQ(form->select_, 1);

  const Player::DrawnText* middle = Find(u"Choose what to send");
  const Player::DrawnText* words = Find(u"Send all data");
  ASSERT_TRUE(middle && words);
  Do("mousemove --window %1 " + Place(middle->x, words->y) + " click 1");
  EXPECT_EQ(form->select_, 0);
  ASSERT_TRUE(player_.Sees(u"Send all the data?"));
  Do("mousemove --window %1 " + PlaceOf(u"No") + " click 1");
  EXPECT_TRUE(player_.Sees(u"Choose what to send"));
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
}

// Ctrl+A in the park's name field selects the name, so that typing replaces it, as in any text field of the desktop.
TEST_F(RealKeysTest, CtrlAInTheNameFieldLetsTypingReplaceTheName) {
  player_.WaitForForm("Title");
  player_.Frames(kReaction);
  Do("windowfocus --sync %1");
  Do("mousemove --window %1 " + PlaceOf(u"Start") + " click 1");
  player_.WaitForForm("SaveSlot");
  player_.Frames(kReaction);
  Do("mousemove --window %1 " + PlaceOf(u"Empty slot") + " click 1");
  player_.WaitForForm("GameStart");
  player_.WaitUntil("the name", [&] { return player_.Sees(u"Merrow Park"); });
  Do("mousemove --window %1 " + PlaceOf(u"Merrow Park") + " click 1");
  player_.WaitUntil("the text entry", [] { return velmo::WindowPanels::GetInstance().Top() != nullptr; });

  Do("key --window 0 ctrl+a");
  Do("type --window 0 --delay 60 'Hill Top'");
  Do("key --window 0 Return");
  player_.WaitUntil("the entry to close", [] { return velmo::WindowPanels::GetInstance().Top() == nullptr; });
  player_.WaitUntil("the new name", [&] { return player_.Sees(u"Hill Top"); });
  EXPECT_FALSE(player_.Sees(u"Merrow ParkHil"));
}

}  // namespace
}  // namespace merrow
