#include <gtest/gtest.h>

#include <future>

#include "playtest/Player.h"
#include "screens/online/SpForm.h"
#include "support/DriverLeaks.h"
#include "support/TempPlayerFolder.h"
#include "support/VirtualDesktop.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

constexpr char kTitle[] = "merrow hill support test";
constexpr int kReaction = 20;

// The support screen in a real window, played with the keys and the mouse of an X server of its own.
class SupportRealMouseTest : public testing::Test {
 protected:
  // Runs xdotool commands on the window, in which %1 stands for it, while the frames go on.
  void Do(const std::string& commands) {
    auto done = std::async(std::launch::async, VirtualDesktop::Do, kTitle, commands);
    player_.AwaitWork(commands, [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    ASSERT_TRUE(done.get()) << commands;
    player_.Frames(kReaction);
  }

  const Player::DrawnText& Drawn(const String& text) const {
    for (const Player::DrawnText& drawn : player_.Texts()) {
      if (drawn.text == text) return drawn;
    }
    throw std::runtime_error("no " + text.ToUtf8() + " is drawn");
  }

  static std::string Place(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  }

  IgnoreDriverLeaks driver_;
  VirtualDesktop desktop_;
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .realWindow = kTitle}};
};

// A click on a row, in the middle of the window past the row's words, chooses that row and asks what the row does.
TEST_F(SupportRealMouseTest, AClickBesideARowsWordsChoosesItAndAsks) {
  // Over the title, as holding the pad's support button opens it.
  player_.WaitForForm("Title");
  const Ref<SpForm> form = New<SpForm>();
  FormManager::GetInstance().Push(form);
  player_.Frames(kReaction);
  Do("windowfocus --sync %1");
  Do("key --window 0 Down");
  ASSERT_EQ(form->select_, 1);

  const float middle = Drawn(u"Choose what to send").x;
  Do("mousemove --window %1 " + Place(middle, Drawn(u"Send all data").y) + " click 1");
  EXPECT_EQ(form->select_, 0);
  EXPECT_TRUE(player_.Sees(u"Send all the data?"));
  Do("mousemove --window %1 " + Place(Drawn(u"No").x, Drawn(u"No").y) + " click 1");
  EXPECT_TRUE(player_.Sees(u"Choose what to send"));
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
}

}  // namespace
}  // namespace merrow
