#include <algorithm>
#include <functional>
#include <vector>

#include "framework/services/VelmoPlugin.h"
#include "framework/services/panels/PanelPainter.h"
#include "framework/services/panels/TextEntryPanel.h"
#include "framework/text/LineBreaks.h"
#include "framework/text/MainPanel.h"
#include "support/AppFixture.h"
#include "support/JapaneseBreaks.h"
#include "support/PanelPlayer.h"

namespace velmo {
namespace {

using enum KeyCode;
using Kind = TextInput::Kind;

class PanelsTest : public AppFixture {
 protected:
  static List<String> Enter(const String& text, int maxLength = 0) {
    return List<String>::From(VelmoPlugin::ShowFepPanel(u"Name", text, 0, u"OK", u"Back", maxLength));
  }

  PanelPlayer player{window};
};

TEST_F(PanelsTest, TextEntryEditsAtTheCaretUpToItsLimit) {
  player.Posts(TextInput{Kind::Left}).Posts(TextInput{Kind::Backspace}).Types(u"\"丘\",\\@\nand more").Strokes(Return);
  EXPECT_EQ(Enter(u"abc", 9), (List<String>{u"a\"丘\",\\@ac", u"a\"丘\",\\@ac"}));
  EXPECT_FALSE(window.IsTextInputActive());

  player.Then([&](const Panel& panel) { window.Click(224, panel.ButtonCenter(0)[1] - 64); }).Types(u"x").Clicks(0);
  EXPECT_EQ(Enter(u"abc")[1], u"xabc") << "a click places the caret";
}

// The caret stays lit while one types and for a second after, so that a look up from the keys finds it; only then
// does it blink, and it goes with the field's focus.
TEST_F(PanelsTest, TheCaretStaysLitWhileOneTypesAndBlinksAfter) {
  constexpr int kFramesPerMove = 3;
  const int second = Platform::Current().TargetFrameRate();
  std::vector<bool> lit;  // a move apart, from the first after the typing on
  const auto look = [&](const Panel& panel) { lit.push_back(dynamic_cast<const TextEntryPanel&>(panel).ShowsCaret()); };
  player.Types(u"かもめ");
  for (int move = 0; move < 3 * second / kFramesPerMove; ++move) player.Then(look);
  player.Strokes(Down).Then(look).Strokes(Return);
  Enter(u"");

  ASSERT_EQ(lit.size(), 3 * second / kFramesPerMove + 1);
  const auto firstSecond = lit.begin() + (second - 1) / kFramesPerMove;
  EXPECT_TRUE(std::all_of(lit.begin(), firstSecond, std::identity{}));
  EXPECT_TRUE(std::any_of(firstSecond, lit.end() - 1, std::identity{}));
  EXPECT_FALSE(std::all_of(firstSecond, lit.end() - 1, std::identity{})) << "it blinks";
  EXPECT_FALSE(lit.back()) << "the buttons have the focus";
}

TEST_F(PanelsTest, TextEntryIsCancelledByEscapeOrItsSecondButton) {
  player.Types(u"d").Strokes(Escape);
  EXPECT_EQ(Enter(u"abc"), (List<String>{nullptr, u"abcd"}));
  player.Strokes(Down).Strokes(Right).Strokes(Return);
  EXPECT_EQ(Enter(u""), (List<String>{nullptr, u""}));
  player.Types(u"d").Clicks(1);
  EXPECT_EQ(VelmoPlugin::ImeOnBlock(u"abc", 0, 0), u"abc");
}

TEST_F(PanelsTest, TheKeysOfAnInputMethodDoNotCloseTheEntry) {
  player.Posts(CompositionInput{u"おか"}).Strokes(Escape).Then([&](const Panel&) {
    EXPECT_TRUE(window.IsTextInputActive());
    window.Type(u"丘");
    window.Stroke(Return);
  });
  player.Types(u"!").Strokes(Return);
  EXPECT_EQ(Enter(u"")[0], u"丘!");
}

TEST_F(PanelsTest, ANameIsAskedForAgainUntilItIsAcceptableWhileTheFramesGoOn) {
  String name;
  player.Types(u"a|").Strokes(Return);
  player.Strokes(Return);  // The refusal.
  player.Posts(TextInput{Kind::Backspace}).Types(u"b").Strokes(Return);
  const auto entry = New<panel::MainPanel>(u"Park", u"", 12, panel::TextBox::KANA, nullptr);
  const int firstFrame = IApplication::TotalFrames();
  entry->Show(canvas(), [&](const String& result) { name = result; });
  StepUntil([&] { return player.IsDone() && !FepPanel::Current(); });
  EXPECT_EQ(name, u"ab\b");
  EXPECT_GT(IApplication::TotalFrames(), firstFrame + 10);
}

TEST_F(PanelsTest, TheLanguageListAnswersWithAnIndex) {
  const auto choose = [&] {
    VelmoPlugin::StartLanguagePanel({u"日本語", u"English", u"Deutsch"}, 1, nullptr, 0);
    EXPECT_FALSE(VelmoPlugin::IsLanguagePanelFinish());
    StepUntil(VelmoPlugin::IsLanguagePanelFinish);
    return VelmoPlugin::GetLanguagePanelResult()[0];
  };
  player.Strokes(Down).Strokes(Down).Strokes(Return);
  EXPECT_EQ(choose(), u"2");
  player.Strokes(Up).Clicks(1);
  EXPECT_EQ(choose(), nullptr);
}

// At every width that holds its longest word, a Japanese message breaks neither inside a katakana or kanji word or
// the short ending after one, nor inside a word between corner brackets, a number with its counter or a Latin word
// with the word that it leads, nor before a mark that may not begin a line or after an opening bracket, and each of its
// lines fits.
TEST_F(PanelsTest, AJapaneseMessageBreaksBetweenWords) {
  const PanelPainter painter;
  const auto opensBrackets = [](const std::u16string& line) {
    return std::ranges::count(line, u'「') - std::ranges::count(line, u'」');
  };
  for (const std::u16string_view text :
       {u"最後のセーブ（12:00）より後のプレイは失われます", u"パークはセーブ済みです（12:00）",
        u"ドリンクスタンドをコーヒーカップの前に置こう。", u"「フル」は縦画面いっぱいに表示します",
        u"在庫が足りないときは「もっと広く」を研究するか、「ひと」メニューからVIPを招待できます",
        u"台所まで音楽が聞こえて、スコーンを焦がしちゃったよ。40年ぶりだねえ。", u"いとこ14人分のおみやげが要るの",
        u"速度優先は演出を減らします（このパークのみ）",
        u"発明家のスプロケットじゃ。隣の谷まで、きしむ音が聞こえたぞ。改良してやろう！",
        u"マップを見ているだけなら進みます。Escキーで戻れます。"}) {
    const int longestWord = static_cast<int>(painter.TextWidth(u"スプロケットじゃ。")) + 1;  // with its ending
    for (int width = longestWord; width <= static_cast<int>(painter.TextWidth(text)) + 1; ++width) {
      const std::vector<std::u16string> lines = painter.Wrap(text, width);
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = String(lines[i]).ToUtf8();
        EXPECT_LE(painter.TextWidth(lines[i]), static_cast<float>(width)) << line << " at " << width;
        if (i == 0) continue;
        const char16_t last = lines[i - 1].back(), first = lines[i].front();
        EXPECT_FALSE(CutsAWord(lines[i - 1], lines[i])) << line << " at " << width;
        EXPECT_FALSE(MayNotBeginALine(first)) << line << " at " << width;
        EXPECT_EQ(opensBrackets(lines[i - 1]), 0) << line << " at " << width;
        EXPECT_FALSE(MayNotEndALine(last)) << line << " at " << width;
        EXPECT_FALSE(IsDigit(last) && (IsDigit(first) || IsCounter(first))) << line << " at " << width;
        EXPECT_FALSE(IsLatinLetter(last) && OpensWord(first)) << line << " at " << width;
      }
    }
  }
}

// A line at least half full breaks after a stop or a particle, or before a word, rather than inside the phrase after
// it; with no such place near, it breaks between characters where it may.
TEST_F(PanelsTest, AJapaneseMessageBreaksBetweenPhrases) {
  const PanelPainter painter;
  struct Case {
    std::u16string_view text, firstLine;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {u"ハートのモニターの要望で確認できますよ。", u"ハートのモニターの要望で確認できま",
       {u"ハートのモニターの要望で", u"確認できますよ。"}},
      {u"偶然見つけたLantern Vale、当たりです", u"偶然見つけたLantern Vale、当た",
       {u"偶然見つけたLantern Vale、", u"当たりです"}},
      {u"あいうえおかきくけこ", u"あいうえお", {u"あいうえお", u"かきくけこ"}},
      // A verb keeps its polite ending and the kana of its stem.
      {u"ああ五つ星パークにしましょう！", u"ああ五つ星パークにしま", {u"ああ五つ星パークに", u"しましょう！"}},
  };
  for (const Case& c : cases) {
    const int width = static_cast<int>(painter.TextWidth(c.firstLine)) + 1;
    EXPECT_EQ(painter.Wrap(c.text, width), c.lines) << String(c.text).ToUtf8();
  }
}

TEST_F(PanelsTest, ToastsTakeTurnsAndLeaveTheInputToTheGame) {
  const WindowPanels& panels = WindowPanels::GetInstance();
  for (const String& text : List<String>{u"one", u"one", u"two"}) VelmoPlugin::ShowToast(text, 0);
  window.Click(5, 5);
  Step(50);
  EXPECT_EQ(panels.Toast(), u"one");
  EXPECT_EQ(view->actions.Count(), 2);
  Step(50);
  EXPECT_EQ(panels.Toast(), u"two");
  Step(50);
  EXPECT_EQ(panels.Toast(), u"");
}

}  // namespace
}  // namespace velmo
