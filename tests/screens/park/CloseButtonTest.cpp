#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/services/WindowPanels.h"
#include "framework/services/panels/MessagePanel.h"
#include "park/state/AppData.h"
#include "park/systems/ParkStepper.h"
#include "platform/HeadlessWindow.h"
#include "platform/Platform.h"
#include "support/ScreenFixture.h"

namespace merrow {
namespace {

bool IsAsking() { return WindowPanels::GetInstance().Top() != nullptr; }
HeadlessWindow& TheWindow() { return static_cast<HeadlessWindow&>(Window::Current()); }
void PressCloseButton() { TheWindow().Post(WindowChange::CloseRequested); }

// Answers each quit question once with the given keys, and counts them. The question blocks, so what it says is read
// from its panel.
class CloseButtonTest : public ScreenFixture {
 protected:
  CloseButtonTest() {
    player_.SetFrameHook([this] {
      if (!IsAsking()) {
        framesAsked_ = 0;
      } else if (++framesAsked_ == kFramesToDraw) {
        ++questions_;
        if (read_) read_();
        for (const KeyCode key : answer_) TheWindow().Stroke(key);
      }
    });
  }

  static constexpr int kFramesToDraw = 2;
  std::vector<KeyCode> answer_{KeyCode::Escape};
  std::function<void()> read_;
  int framesAsked_ = 0;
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

// The texts of each frame painted, kept while a blocking question stands over the last of them.
class PaintedTexts {
 public:
  PaintedTexts() : forward_(Graphics::textObserver_) {
    Graphics::textObserver_ = [this](const String& text, Graphics::Point at) {
      painting_.push_back(text);
      if (forward_) forward_(text, at);
    };
  }
  PaintedTexts(const PaintedTexts&) = delete;
  ~PaintedTexts() { Graphics::textObserver_ = forward_; }

  // At each poll of the window the frame before has been painted; a question, which blocks, paints none of the game.
  void Polled() {
    if (!IsAsking()) lastFrame_ = std::exchange(painting_, {});
  }
  bool InLastFrame(const String& text) const { return std::ranges::find(lastFrame_, text) != lastFrame_.end(); }

 private:
  std::function<void(const String&, Graphics::Point)> forward_;
  std::vector<String> painting_;
  std::vector<String> lastFrame_;
};

// A screen over the park, and a text that only it draws.
struct ScreenUnderTheQuestion {
  String name;
  String ownText;
};

class CloseButtonOverAScreenTest : public CloseButtonTest,
                                   public testing::WithParamInterface<ScreenUnderTheQuestion> {
 protected:
  CloseButtonOverAScreenTest() {
    player_.SetFrameHook([this] {
      painted_.Polled();
      if (!IsAsking()) {
        framesAsked_ = 0;
      } else if (++framesAsked_ == kFramesToDraw) {
        ++questions_;
        ownTextUnderTheQuestion_ = painted_.InLastFrame(GetParam().ownText);
        TheWindow().Stroke(KeyCode::Escape);
      }
    });
  }

  PaintedTexts painted_;
  bool ownTextUnderTheQuestion_ = true;
};

// The question reads alone over the park: no title or frame of the screen that was open shows round it. Answered no,
// it gives that screen back as it stood.
TEST_P(CloseButtonOverAScreenTest, TheScreenWaitsBehindTheQuestion) {
  const auto [name, ownText] = GetParam();
  Open(name);
  const std::string top = player_.TopFormName();
  ASSERT_TRUE(painted_.InLastFrame(ownText)) << ownText;

  PressCloseButton();
  AwaitScreen();
  EXPECT_EQ(questions_, 1);
  EXPECT_FALSE(ownTextUnderTheQuestion_) << ownText << " shows under the question";
  EXPECT_FALSE(Platform::Current().IsQuitRequested());
  EXPECT_EQ(player_.TopFormName(), top);
  EXPECT_TRUE(painted_.InLastFrame(ownText)) << ownText << " did not come back";
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseButtonOverAScreenTest,
                         testing::Values(ScreenUnderTheQuestion{u"Menu", u"System"},
                                         ScreenUnderTheQuestion{u"Setting", u"Settings 1 / 2"},
                                         ScreenUnderTheQuestion{u"AttractionInfo", u"In hand"}));

// The question tells what quitting loses: the whole of a park never saved; nothing while the park stands as its last
// save wrote it; and else the play since that save, which it names as the slot shows it, and that Continue begins there.
// A change made while the clock stands still counts as play.
TEST_F(CloseButtonTest, TheQuestionSaysWhatQuittingLoses) {
  const auto ask = [this](const String& said, const String& unsaid) {
    read_ = [&] {
      const auto* question = dynamic_cast<const MessagePanel*>(WindowPanels::GetInstance().Top());
      ASSERT_TRUE(question);
      const String message(question->Message());
      EXPECT_TRUE(message.Contains(said)) << message;
      EXPECT_FALSE(message.Contains(unsaid)) << message;
    };
    PressCloseButton();
    AwaitScreen();
    EXPECT_FALSE(IsAsking());
  };
  AppData& apdat = AppData::GetInstance();
  const auto save = [&] {
    apdat.SaveGame(/*automatic=*/false, /*immediate=*/true);
    const String slotLine = apdat.GetSaveDataDescription(AppData::currentSaveSlot_);
    return slotLine.Substring(slotLine.LastIndexOf(u"<br>") + 4);
  };
  const auto saved = [](const String& at) { return Concat(u"Your park is saved (", at, u")"); };
  // Continue plays on from the save, so what came after it may well come again.
  const auto lost = [](const String& at) {
    return Concat(u"Play since the last save (", at, u") will be lost: Continue starts again from there.");
  };
  ask(u"This park has not been saved yet.\nAll play so far will be lost.", u"Play since the last save");

  // The Menu holds the clock, so only what is done to the park changes it.
  Open(u"Menu");
  const String savedAt = save();
  ASSERT_TRUE(savedAt.StartsWith(u"Y1 Spring")) << savedAt;
  ask(saved(savedAt), u"Play since");
  ask(saved(savedAt), u"Play since");
  apdat.AddMoney(1, RecordType::Fee);
  ask(lost(savedAt), u"is saved");

  const String savedAgainAt = save();
  ask(saved(savedAgainAt), u"Play since");
  player_.CloseAll();
  player_.Frames(30);
  ask(lost(savedAgainAt), u"is saved");
  EXPECT_EQ(questions_, 6);
}

// The park saves itself as each day starts, which a player who never saved does not know of: the question names that
// save as the one made at the start of the day, whether quitting loses nothing or the play since. A save by hand after
// it is the last save again.
TEST_F(CloseButtonTest, TheQuestionNamesTheSaveThatTheDayStartMade) {
  const auto ask = [this](const String& said) {
    read_ = [&] {
      const auto* question = dynamic_cast<const MessagePanel*>(WindowPanels::GetInstance().Top());
      ASSERT_TRUE(question);
      const String message(question->Message());
      EXPECT_TRUE(message.Contains(said)) << message;
    };
    PressCloseButton();
    AwaitScreen();
  };
  AppData& apdat = AppData::GetInstance();
  const auto slotTime = [&] {
    const String slotLine = apdat.GetSaveDataDescription(AppData::currentSaveSlot_);
    return slotLine.Substring(slotLine.LastIndexOf(u"<br>") + 4);
  };
  Open(u"Menu");
  ASSERT_TRUE(ParkStepper::FinishDay());
  // The save is written by a worker, on the real clock, however fast the frames go by.
  player_.AwaitWork("the day's save to reach its slot", [&] { return !apdat.LastSaveTime().IsNullOrEmpty(); });
  const String savedAt = slotTime();
  ask(Concat(u"The park saved itself at the start of the day (", savedAt, u"): nothing will be lost."));
  apdat.AddMoney(1, RecordType::Fee);
  ask(Concat(u"Play since the park saved itself at the start of the day (", savedAt,
             u") will be lost: Continue starts again from there."));

  apdat.SaveGame(/*automatic=*/false, /*immediate=*/true);
  apdat.AddMoney(1, RecordType::Fee);
  ask(Concat(u"Play since the last save (", slotTime(), u") will be lost"));
  EXPECT_EQ(questions_, 3);
}

// The close button pressed as the day's own save is on its way: the question waits for the save to land, and names it,
// where it said that the park had never been saved.
TEST_F(CloseButtonTest, TheQuestionWaitsForTheDaysSaveOnItsWay) {
  String message;
  read_ = [&] {
    const auto* question = dynamic_cast<const MessagePanel*>(WindowPanels::GetInstance().Top());
    ASSERT_TRUE(question);
    message = String(question->Message());
  };
  AppData& apdat = AppData::GetInstance();
  Open(u"Menu");
  ASSERT_TRUE(ParkStepper::FinishDay());
  PressCloseButton();
  AwaitScreen();
  ASSERT_EQ(questions_, 1);
  const String slotLine = apdat.GetSaveDataDescription(AppData::currentSaveSlot_);
  ASSERT_FALSE(apdat.LastSaveTime().IsNullOrEmpty()) << "the day's save did not land";
  const String savedAt = slotLine.Substring(slotLine.LastIndexOf(u"<br>") + 4);
  EXPECT_TRUE(message.Contains(Concat(u"The park saved itself at the start of the day (", savedAt, u")")))
      << message.ToUtf8();
}

// The Japanese question tells what quitting loses as the English does: all of a park never saved, nothing while it
// stands as saved, and else the play since the save, Continue beginning there.
TEST(CloseButtonInJapaneseTest, TheQuestionSaysWhatQuittingLoses) {
  TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "ja"}});
  player.NewPark();
  player.Frames(20);
  const auto said = [] { return FormManager::GetInstance().PlayLostByQuitting(); };
  EXPECT_TRUE(said().Contains(u"ここまでのプレイはすべて失われます")) << said().ToUtf8();

  AppData& apdat = AppData::GetInstance();
  apdat.SaveGame(/*automatic=*/false, /*immediate=*/true);
  EXPECT_TRUE(said().Contains(u"失われるプレイはありません")) << said().ToUtf8();
  apdat.AddMoney(1, RecordType::Fee);
  EXPECT_TRUE(said().Contains(u"より後のプレイは失われ、続きからはそこから始まります")) << said().ToUtf8();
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
