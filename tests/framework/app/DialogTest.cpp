/*
 * Asks the player questions through Dialog and checks the answers, first with the built-in panels
 * and then with DialogForm. A panel's ShowSelection returns only once it is answered, so each test
 * there queues its clicks and keys in the player beforehand, and they are played while the call
 * waits. The form version returns at once and answers through a callback, so its tests step the
 * frames themselves.
 */
#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/base/JThread.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/panels/MessagePanel.h"
#include "support/AppFixture.h"
#include "support/PackBuilder.h"
#include "support/PanelPlayer.h"

namespace velmo {
namespace {

using enum KeyCode;

class DialogTest : public AppFixture {
 protected:
  // Static, so that a lambda without captures and a worker thread can call it too.
  static Ref<Dialog> Make(int type, const String& text) {
    Ref<Dialog> dialog = New<Dialog>(type, u"Title");
    dialog->SetText(text);
    return dialog;
  }

  PanelPlayer player{window};
};

TEST_F(DialogTest, IsAnsweredByMouseOrKeyboard) {
  const auto ask = [](int type) { return Make(type, u"Well?")->ShowSelection(); };
  // Buttons are counted from the left, starting at 0: Cancel, No, Yes with three of them, and No,
  // Yes with two.
  player.Clicks(1);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNOCANCEL), Dialog::BUTTON_NO);
  // A question starts on its safe answer, so that Enter alone never says yes.
  player.Strokes(Return);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNO), Dialog::BUTTON_NO);
  player.Strokes(Return);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNOCANCEL), Dialog::BUTTON_CANCEL);
  // Its answers stand as the game's own questions set them out, the safe ones on the left and Yes on the right.
  player.Strokes(Right).Strokes(Return);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNO), Dialog::BUTTON_YES);
  // Left on the leftmost button stays there and does not wrap round to Yes.
  player.Strokes(Left).Strokes(Return);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNO), Dialog::BUTTON_NO);
  // Right and Tab both move one button on, from 0 to 1 to 2, and the last Right stays on 2, which
  // is Yes.
  player.Strokes(Right).Strokes(Tab).Strokes(Right).Strokes(Space);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNOCANCEL), Dialog::BUTTON_YES);
  player.Strokes(Tab).Strokes(Space);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNOCANCEL), Dialog::BUTTON_NO);
  player.Clicks(1);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNO), Dialog::BUTTON_YES);
  player.Strokes(Escape);
  EXPECT_EQ(ask(Dialog::DIALOG_YESNO), Dialog::BUTTON_NO);

  // With buttons of its own, the dialog answers with the index of the one chosen.
  const Ref<Dialog> numbered = Make(9, u"Which?");
  numbered->SetButtons({u"a", u"b", u"c"});
  player.Clicks(2);
  EXPECT_EQ(numbered->ShowSelection(), 2);
}

TEST_F(DialogTest, APressThatSlidesOffAButtonChoosesNothing) {
  // Button 1 is No, so a choice made where the mouse is let go would show up in place of the
  // Cancel that Escape gives.
  player
      .Then([&](const Panel& panel) {
        window.MoveMouse(panel.ButtonCenter(0)[0], panel.ButtonCenter(0)[1]);
        window.Press(MouseLeft);
        window.MoveMouse(panel.ButtonCenter(1)[0], panel.ButtonCenter(1)[1]);
        window.Release(MouseLeft);
      })
      .Strokes(Escape);
  EXPECT_EQ(Make(Dialog::DIALOG_YESNOCANCEL, u"Well?")->ShowSelection(), Dialog::BUTTON_CANCEL);
}

TEST_F(DialogTest, HoldsTheGameAndKeepsItsKeysFromIt) {
  int answer = 0;
  int selects = 0;
  form->onUpdate = [&] {
    // The dialog is opened from within the form's update, for the first press alone. Should the
    // Enter that answers it reach the form as well, selects would become 2 without a second
    // dialog.
    if (canvas().CheckKeyPulse(Canvas::KEY_SELECT) && ++selects == 1) answer = Make(Dialog::DIALOG_INFO, u"Hi")->Show();
  };
  // The trace is cleared once the panel is up and must still be empty a step later: no form is
  // updated or drawn meanwhile.
  player.Then([&](const Panel&) { trace.clear(); }).Then([&](const Panel&) { EXPECT_EQ(trace, ""); }).Strokes(Return);
  window.Stroke(Return);
  Step(10);
  EXPECT_TRUE(player.IsDone());
  EXPECT_EQ(answer, Dialog::BUTTON_OK);
  EXPECT_EQ(selects, 1);
}

TEST_F(DialogTest, AWorkerWaitsForItsAnswerAndClosingTheWindowEndsTheWait) {
  std::atomic<int> answer = 0;
  player.Then([&](const Panel&) { window.Post(WindowChange::CloseRequested); });
  New<JThread>([&] { answer = Make(Dialog::DIALOG_YESNO, u"Retry?")->ShowSelection(); })->Start();
  StepUntil([] { return Platform::Current().IsQuitRequested(); });
  // Quit comes before the checks so that the worker has finished with the answer. Whether its call
  // returns or is unwound is left open; Yes alone is ruled out.
  Quit();
  EXPECT_NE(answer, Dialog::BUTTON_YES);
  EXPECT_FALSE(WindowPanels::GetInstance().Top());
}

TEST_F(DialogTest, OpensOnlyAWebAddressAndOnlyWhenThePlayerAgrees) {
  constexpr int kNo = 0, kYes = 1;  // As the question sets them out.
  const struct {
    String text;
    int button;
    std::u16string shown;
    size_t opened;
  } cases[] = {{u"", kYes, u"", 0},
               {u"a\thttps://example.org/", kNo, u"a", 0},
               {u"Failure\tfile:///etc/passwd", kYes, u"Failure", 0},
               {u"Failure\t--help; rm x", kYes, u"Failure", 0},
               {u"one<br>two\thttps://example.org/", kYes, u"one\ntwo", 1}};
  for (const auto& c : cases) {
    player.Then([&](const Panel& panel) { EXPECT_EQ(dynamic_cast<const MessagePanel&>(panel).Message(), c.shown); });
    player.Clicks(c.button);
    Make(Dialog::DIALOG_YESNO, c.text)->Show();
    // The window keeps its list from case to case, so the count is a running total that only the
    // last case raises.
    EXPECT_EQ(window.OpenedUrls().size(), c.opened) << c.text;
  }
}

class DialogFormTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Sends the questions to DialogForm in place of the panels. The click positions and heights in
    // the tests below hold for the scale of 100.
    Config::GUI_DIALOG = true;
    app->SetScaleRatio(100);
    const std::vector<SheetKey> layer{{.frame = 0, .tex = Seb::TEXID_FRECT, .w = 8, .h = 8},
                                      {.frame = 2, .tex = Seb::TEXID_FRECT, .w = 8, .h = 8}};
    const Bytes window = MakeSheet(3, std::vector(12, layer));
    Velmolib::resource = New<ResourceManager>();
    Velmolib::resource->Load(PackBuilder().AddText(u"seb.inf", "3\tw.seb\n14\tw.seb").Add(u"w.seb", window).Build());
  }

  void TearDown() override {
    // The resources go after the fixture has shut down, so that they are there for as long as its
    // forms are.
    DialogTest::TearDown();
    Velmolib::resource = nullptr;
  }

  int Ask(int type, const std::function<void()>& play) {
    int answer = 0;
    Make(type, u"Well?")->Show([&](int result) { answer = result; });
    // Show has already returned here; the form needs some frames to open before it can take input,
    // and some more to close.
    Step(5);
    EXPECT_FALSE(DialogForm::IsEnd());
    play();
    Step(10);
    EXPECT_TRUE(DialogForm::IsEnd() && !Dialog::Current());
    return answer;
  }
};

TEST_F(DialogFormTest, AnswersThroughTheCallback) {
  EXPECT_EQ(Ask(Dialog::DIALOG_YESNO, [&] { window.Click(470, 292); }), Dialog::BUTTON_NO);
  EXPECT_EQ(Ask(Dialog::DIALOG_INFO, [&] { window.Click(3, 3); }), Dialog::BUTTON_OK);
  // Escape leaves a Yes/No form without an answer, where the panel answers No.
  EXPECT_EQ(Ask(Dialog::DIALOG_YESNO, [&] { window.Stroke(Escape); }), Dialog::kNoAnswer);
  const auto wrapAround = [&] {
    window.Stroke(Left);
    window.Stroke(Return);
  };
  EXPECT_EQ(Ask(Dialog::DIALOG_YESNOCANCEL, wrapAround), Dialog::BUTTON_CANCEL);
}

TEST_F(DialogFormTest, GrowsWithItsMessageUpToTheScreen) {
  const auto height = [](int lines) {
    const String message = String::Join(u"<br>", Array<String>(lines, u"a"));
    return New<DialogForm>(Dialog::DIALOG_INFO, u"", message, nullptr, false)->WindowSize().Height;
  };
  // Sixteen more lines add 188 to the height. At that pace sixty lines would need far more than
  // 512, so the last value is the limit set by the screen.
  EXPECT_EQ(height(4), 130);
  EXPECT_EQ(height(20), 318);
  EXPECT_EQ(height(60), 512);
}

}  // namespace
}  // namespace velmo
