#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/LineBreaks.h"
#include "framework/text/TextFormat.h"
#include "framework/text/WideKana.h"
#include "platform/Clock.h"
#include "support/JapaneseBreaks.h"
#include "support/LanguageFixture.h"

namespace velmo {
namespace {

class Layout : public LanguageFixture {
 protected:
  // Square characters are 12 pixels wide, and lines 14 apart.
  Layout() {
    language_.Switch("ja", "JP");
    layout_.SetLineSpace(2);
  }
  ~Layout() override { Clock::Install(nullptr); }

  // Each block with text as "text@x,y".
  String Lay(const String& text, float width = -1, float height = -1) {
    layout_.SetSize(width, height);
    layout_.SetText(text);
    List<String> blocks;
    for (const TextBlock& block : layout_.Blocks()) {
      if (!block.text_.IsEmpty()) blocks.Add(Concat(block.text_, u'@', block.x_, u',', block.y_));
    }
    return String::Join(u" ", blocks);
  }

  static float WidthOf(const String& text) { return Font().PlainWidth(text.View()); }

  TextLayout layout_{false, true};
};

TEST_F(Layout, BreaksAndAlignsJapanese) {
  struct Case {
    String text;
    float width, height;
    String expected;
  };
  const Case cases[] = {
      {u"", -1, -1, u""},
      {u"あ<br>い", -1, -1, u"あ@0,0 い@0,14"},
      {u"あいうえお", 36, -1, u"あいう@0,0 えお@0,14"},
      // Without hanging punctuation, a stop or a closing bracket that does not fit takes the character before it down
      // to the next line.
      {u"あい。", 24, -1, u"あ@0,0 い。@0,14"},
      {u"あい」。う", 36, -1, u"あ@0,0 い」。@0,14 う@0,28"},
      {u"あ<si=12>いう</si>。", 36, -1, u"あ@0,0 いう@0,14 。@24,14"},
      {u"あいうー", 36, -1, u"あ@0,0 いうー@0,14"},
      {u"あ<pic=none>。", 12, -1, u"あ@0,0 。@0,14"},
      {u"あ。", 12, -1, u"あ@0,0 。@0,14"},
      {u"<po=cr>あい", -1, -1, u"あい@-24,0"},
      {u"<po=ctb>あ", 40, 40, u"あ@14,28"},
      {u"<po=m>あ\nい", 40, 10, u"あ@0,0 い@0,14"},
      {u"あ<si=20>い</si>う", -1, -1, u"あ@0,4 い@12,0 う@32,4"},
      {u"あいう<si=6>え", -1, -1, u"あいう@0,0 え@36,3"},
      {u"あ<btn=3>い", -1, -1, u"あ@0,0 い@26,0"},
      {u"あ<pic=none>い", -1, -1, u"あ@0,0 い@12,0"},
      {u"<no>a<b", -1, -1, u"<no>a<b@0,0"},
      {u"あ\U0001F3A1い", 24, -1, u"あ\U0001F3A1@0,0 い@0,14"},
      {u"あ<ff>い", 40, 40, u"あ@0,0 い@0,42"},
      {u"あ<FF>い", 40, 5, u"あ@0,0 い@0,28"},
      {u"あ<ff>い", 40, -1, u"あ@0,0 い@0,28"},
      {u"<kr=0>", -1, -1, u"은@0,0"},
      {u"가<kr=0>을<kr=1>", -1, -1, u"가@0,0 는을@12,0 이@36,0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Lay(c.text, c.width, c.height), c.expected) << c.text;

  layout_.SetTextFormat(true);
  EXPECT_EQ(Lay(u"あい。う", 24), u"あい。@0,0 う@0,14");
  EXPECT_EQ(layout_.GetTextWidth(), 24);
}

TEST_F(Layout, NoLineBeginsWithASmallKanaOrAClosingMarkNorCutsAWord) {
  struct Case {
    String text;
    float width;
    bool hanging;
    String expected;
  };
  const Case cases[] = {
      {u"あしょ", 24, false, u"あ@0,0 しょ@0,14"},
      {u"あいっ」", 36, false, u"あ@0,0 いっ」@0,14"},
      {u"あいゥ", 24, false, u"あ@0,0 いゥ@0,14"},
      {u"あい』", 24, false, u"あ@0,0 い』@0,14"},
      // A break after a small kana is allowed, and so is one before an ordinary kana.
      {u"ましょう。", 36, true, u"ま@0,0 しょう。@0,14"},
      // A character alone on its line cannot help: the follower goes on.
      {u"しょ", 12, false, u"し@0,0 ょ@0,14"},
      // A stop that hangs needs no room; the bracket before it does.
      {u"あい」。", 36, true, u"あい」。@0,0"},
      {u"あい」。", 24, true, u"あ@0,0 い」。@0,14"},
      // A katakana word that does not fit in what is left of a line starts the next one, with the marks that follow
      // it.
      {u"あいプレイ", 36, false, u"あい@0,0 プレイ@0,14"},
      {u"あコーヒー", 48, false, u"あ@0,0 コーヒー@0,14"},
      {u"後のプレイは失われます", 48, false, u"後の@0,0 プレイは@0,14 失われ@0,28 ます@0,42"},
      {u"あいプレイ。", 48, false, u"あい@0,0 プレイ。@0,14"},
      {u"あいプレイ。", 48, true, u"あい@0,0 プレイ。@0,14"},
      {u"あいうプレイ。", 48, true, u"あいう@0,0 プレイ。@0,14"},
      {u"あい<co=FF0000>プレ</co>イ", 36, false, u"あい@0,0 プレ@0,14 イ@24,14"},
      {u"ドリンク・スタンド", 72, false, u"ドリンク・@0,0 スタンド@0,14"},
      // A word that fits where it is, or opens its line, stays.
      {u"プレイあい", 36, false, u"プレイ@0,0 あい@0,14"},
      {u"あプレイ", 48, false, u"あプレイ@0,0"},
      // Longer than a line, a word breaks by characters, and still not before a small kana.
      {u"あアトラクション", 36, false, u"あアト@0,0 ラク@0,14 ション@0,28"},
      // A long-vowel mark after a kana is not a katakana word.
      {u"あいうー", 36, false, u"あ@0,0 いうー@0,14"},
      // A kanji word goes down whole in the same way, with its stop, and breaks by characters only when it is
      // longer than a line. A katakana word and a kanji word that meet are one.
      {u"あいう開園。", 48, false, u"あいう@0,0 開園。@0,14"},
      {u"あいう開園。", 60, true, u"あいう開園。@0,0"},
      {u"あ遊園地跡", 36, false, u"あ遊園@0,0 地跡@0,14"},
      {u"あいゲーム機", 60, false, u"あい@0,0 ゲーム機@0,14"},
      // A short ending, one to three kana that a stop closes, goes down with the word before it; a longer run of
      // kana is no ending, and breaks where it may.
      {u"隣の谷まで、きしむ", 60, false, u"隣の@0,0 谷まで、@0,14 きしむ@0,28"},
      {u"あいうえスープです。", 96, false, u"あいうえ@0,0 スープです。@0,14"},
      {u"あ谷までには、", 72, false, u"あ谷まで@0,0 には、@0,14"},
      // A line at least half full breaks before a word rather than inside the one after it.
      {u"あい谷まで", 48, false, u"あい@0,0 谷まで@0,14"},
      // A word that the text marks to be pressed or looked for, in colour or between corner brackets, is read whole
      // in the same way.
      {u"あいう<co=0070c0>遊び方</co>を見て", 60, false, u"あいう@0,0 遊び方@0,14 を@36,14 見て@0,28"},
      {u"建設タブの<co=0070c0>工事の依頼</co>を", 96, false, u"建設タブの@0,0 工事の依頼@0,14 を@60,14"},
      {u"あいう<co=0070c0>遊び方</co>。", 48, false, u"あいう@0,0 遊び方@0,14 。@36,14"},
      {u"あいう<co=0070c0>遊び方</co>。", 36, true, u"あいう@0,0 遊び方@0,14 。@36,14"},
      {u"あいう「ひと」メニュー", 60, false, u"あいう@0,0 「ひと」@0,14 メニュー@0,28"},
      {u"あいう「ひと」。", 60, false, u"あいう@0,0 「ひと」。@0,14"},
      // A marked word that fits where it stands, or opens its line, stays.
      {u"あ<co=0070c0>遊び方</co>を", 48, false, u"あ@0,0 遊び方@12,0 を@0,14"},
      {u"<co=0070c0>遊び方</co>を", 36, false, u"遊び方@0,0 を@0,14"},
      {u"「ひと」あ", 48, false, u"「ひと」@0,0 あ@0,14"},
      // Longer than a line, a marked word breaks by characters.
      {u"あ<co=0070c0>工事の依頼</co>", 36, false, u"あ@0,0 工事@12,0 の依頼@0,14"},
      {u"あ「工事の依頼」", 36, false, u"あ@0,0 「工事@0,14 の@0,28 依頼」@0,42"},
      // Colour that starts on a mark that may not begin a line is no word of its own.
      {u"あいう<co=0070c0>。え</co>", 48, false, u"あいう@0,0 。@36,0 え@0,14"},
  };
  for (const Case& c : cases) {
    layout_.SetTextFormat(c.hanging);
    EXPECT_EQ(Lay(c.text, c.width), c.expected) << c.text;
  }
}

TEST_F(Layout, NoLineEndsWithAnOpeningBracketNorPartsANumberFromItsCounter) {
  struct Case {
    String text;
    float width;
    String expected;
  };
  const float digit = WidthOf(u"0");
  const Case cases[] = {
      {u"あいう（回数）", 48, u"あいう@0,0 （回数）@0,14"},
      {u"あいう「すぐ完成」", 48, u"あいう@0,0 「すぐ@0,14 完成」@0,28"},
      // A kanji counter keeps the rest of its word.
      {u"あい14人分", 36 + 2 * digit, u"あい@0,0 14人分@0,14"},
      {u"あいう40年ぶり", 36 + digit, u"あいう@0,0 40年@0,14 ぶり@0,28"},
      {u"あい1,200円", 24 + 4 * digit, u"あい@0,0 1,200円@0,14"},
      {u"あいう2つめ", 48, u"あいう@0,0 2つめ@0,14"},
      {u"あ（12:00）", WidthOf(u"（12:00）"), u"あ@0,0 （12:00）@0,14"},
      // Longer than a line, a number breaks by characters.
      {u"1234567", 3 * digit, u"123@0,0 456@0,14 7@0,28"},
  };
  for (const Case& c : cases) EXPECT_EQ(Lay(c.text, c.width), c.expected) << c.text;
}

// Lines of the game's own texts, laid out at every width from that of their longest unbroken run to their whole
// width: no line begins with a mark that may not begin one or ends with an opening bracket, and none cuts a katakana
// or kanji word, the short ending after one, a number or a number from its counter.
TEST_F(Layout, TheGamesJapaneseLinesBreakWhereJapaneseMay) {
  const String lines[] = {
      u"台所まで音楽が聞こえて、スコーンを焦がしちゃったよ。40年ぶりだねえ。",
      u"いとこ14人分のおみやげが要るの",
      u"今日で約束の12年。丘をどうするか、村のみんなで投票しました。",
      u"スキップタイマーを2個入手！建設がすぐに終わります。「すぐ完成」の数字が残りの数です",
      u"速度優先は演出を減らします（このパークのみ）",
      u"BGMの音量を設定します（0〜5）",
      u"ショップの維持費を5%下げます",
      u"最後のセーブ（12:25）より後のプレイは失われます",
      u"メロウヒルの遊園地跡にGull Coveが開園。羊たちもおおむね歓迎しているという。",
      u"発明家のスプロケットじゃ。隣の谷まで、きしむ音が聞こえたぞ。改良してやろう！",
  };
  const float longestRun = WidthOf(u"スプロケットじゃ。");  // a word with its ending
  for (const String& text : lines) {
    for (float width = longestRun; width <= WidthOf(text); width += 1) {
      Lay(text, width);
      std::vector<String> rows;
      float y = -1;
      for (const TextBlock& block : layout_.Blocks()) {
        if (block.text_.IsEmpty()) continue;
        if (rows.empty() || block.y_ != y) rows.emplace_back();
        y = block.y_;
        rows.back() += block.text_;
      }
      for (size_t i = 1; i < rows.size(); ++i) {
        const String& before = rows[i - 1];
        const char16_t last = before[before.Length() - 1], first = rows[i][0];
        const std::string where = Concat(before, u" | ", rows[i], u" at ", width).ToUtf8();
        EXPECT_FALSE(MayNotBeginALine(first)) << where;
        EXPECT_FALSE(MayNotEndALine(last)) << where;
        EXPECT_FALSE(CutsAWord(before.View(), rows[i].View())) << where;
        EXPECT_FALSE(IsDigit(last) && (IsDigit(first) || IsCounter(first))) << where;
      }
    }
  }
}

// The game's own lines as its screens lay them out, each at its box's width and font: a line that is at least half
// full breaks after a stop or a particle, or before a word, rather than inside a run of kana (できま|す), between a
// kanji and its kana (当た|り) or between a word and its particle; a marked word stays whole, and where no good place
// lies near, the line breaks by characters as before.
TEST_F(Layout, JapaneseLinesBreakBetweenPhrases) {
  struct Case {
    String text;
    int font;
    float width;
    std::vector<String> lines;
  };
  const Case cases[] = {
      // A guide's talk.
      {u"おさげの女の子から要望です！上のハートのモニターの<co=0070c0>要望</co>で確認できますよ。",
       12,
       204,
       {u"おさげの女の子から要望です！上の", u"ハートのモニターの要望で", u"確認できますよ。"}},
      {u"かなえるとお礼がもらえます。全部かなえると、ファンになってくれます！",
       12,
       204,
       {u"かなえるとお礼がもらえます。", u"全部かなえると、ファンになって", u"くれます！"}},
      // A wish's explanation.
      {u"<co=22a0e0>メリーゴーランド</co>を建てて、楽しんでもらいましょう",
       11,
       209,
       {u"メリーゴーランドを建てて、楽しんで", u"もらいましょう"}},
      // A guest's post.
      {u"偶然見つけたLantern Vale、当たりです", 9, 144, {u"偶然見つけたLantern Vale、", u"当たりです"}},
      {u"孫に打ってもらっとる。よい遊園地じゃ", 9, 144, {u"孫に打ってもらっとる。よい", u"遊園地じゃ"}},
      // Less than half a line back, a better place is too far: the line breaks by characters.
      {u"あいうえおかきくけこさしす。たちつ", 12, 72, {u"あいうえおか", u"きくけこさ", u"しす。たちつ"}},
      // A te-form and the verb that helps it part; a word and the copula after it do not.
      {u"ああ楽しんでもらう", 12, 96, {u"ああ楽しんで", u"もらう"}},
      {u"ああああ要望です", 12, 84, {u"ああああ", u"要望です"}},
      // So do a te-form and しまう or くる after it, and a verb keeps its ending and the kana of its stem, with the
      // last kana of the sentence after it.
      {u"あいうえお言ってしまいましたわ。", 12, 120, {u"あいうえお言って", u"しまいましたわ。"}},
      {u"あいうえお持ってきました。", 12, 120, {u"あいうえお持って", u"きました。"}},
      {u"あいうえお人気が上がります。", 12, 144, {u"あいうえお人気が", u"上がります。"}},
      {u"あいうえおかきくけこさいましたわ。", 12, 180, {u"あいうえおかきくけこさい", u"ましたわ。"}},
      // いる after a te-form only tells that the verb goes on, and is read with it: the verb and its kana go down
      // whole rather than part at the te-form.
      {u"あいうえおかマップを見ているだけなら、時間が",
       12,
       144,
       {u"あいうえおかマップを", u"見ているだけなら、時間が"}},
      {u"あいうえおか歓迎しているという。", 12, 120, {u"あいうえおか", u"歓迎しているという。"}},
      {u"あいうえおか増えていきます。", 12, 120, {u"あいうえおか", u"増えていきます。"}},
      // The と that quotes goes down with the いう it quotes with, rather than leave the いう alone on the next line.
      {u"羊たちもおおむね歓迎しているという。", 10, 168, {u"羊たちもおおむね歓迎している", u"という。"}},
  };
  for (const Case& c : cases) {
    layout_.SetFontSize(c.font);
    Lay(c.text, c.width);
    std::vector<String> rows;
    float y = -1;
    for (const TextBlock& block : layout_.Blocks()) {
      if (block.text_.IsEmpty()) continue;
      if (rows.empty() || block.y_ != y) rows.emplace_back();
      y = block.y_;
      rows.back() += block.text_;
    }
    EXPECT_EQ(rows, c.lines) << c.text;
  }
}

// The texts that a player read broken badly, in their boxes: no line cuts a word of kanji with its kana (乗り物,
// 五つ星パーク), a number from its counter, its sign or the word that the counter opens (+0, 1回クリック), leaves a
// picture away from the word after it or a letter alone, or cuts the park's name; and a word longer than a line still
// breaks where nothing else fits.
TEST_F(Layout, TheLinesThatReadBadlyKeepTheirWordsWhole) {
  KeepNameWhole(u"わくわくランド");
  for (const ShownText& shown : kTextsReadBadly) {
    Font font;
    font.SetSize(shown.font);
    const auto width = [&](std::u16string_view text) { return font.PlainWidth(text); };
    layout_.SetFontSize(shown.font);
    Lay(String(shown.text), shown.width);
    std::vector<std::u16string> rows;
    float y = -1;
    for (const TextBlock& block : layout_.Blocks()) {
      const bool item = block.isPictograph_ || block.isButton_;
      if (block.text_.IsEmpty() && !item) continue;
      if (rows.empty() || block.y_ != y) rows.emplace_back();
      y = block.y_;
      rows.back() += item ? std::u16string(1, kItem) : std::u16string(block.text_.View());
    }
    for (size_t i = 1; i < rows.size(); ++i) {
      const std::string bad = BadBreak(rows[i - 1], rows[i], shown.width, width);
      EXPECT_EQ(bad, "") << String(rows[i - 1]).ToUtf8() << " | " << String(rows[i]).ToUtf8();
    }
  }
  layout_.SetFontSize(12);
  struct Case {
    String text;
    float width;
    String expected;
  };
  const Case cases[] = {
      {u"あいう乗り物", 48, u"あいう@0,0 乗り物@0,14"},
      {u"あい荒れ地に", 48, u"あい@0,0 荒れ地に@0,14"},
      {u"あいうえ+0です", 60, u"あいうえ@0,0 +0です@0,14"},
      {u"あいうえ1回クリック", 72, u"あいうえ@0,0 1回クリック@0,14"},
      {u"あいう5つ星パーク", 84, u"あいう@0,0 5つ星パーク@0,14"},
      // An adverb that leads a count goes down with it.
      {u"あいうえもう一度決定。", 96, u"あいうえ@0,0 もう一度決定。@0,14"},
      {u"あいうえおもう1回です", 96, u"あいうえお@0,0 もう1回です@0,14"},
      // A Latin word goes down with the word that it leads.
      {u"あいうえおEscキーで戻る。", 96, u"あいうえお@0,0 Escキーで戻る。@0,14"},
      {u"あいうえおVIP席です。", 96, u"あいうえお@0,0 VIP席です。@0,14"},
      {u"あいう、いやし。", 60, u"あいう、@0,0 いやし。@0,14"},
      {u"あいうえおいやし。", 72, u"あいうえおい@0,0 やし。@0,14"},
      {u"あいう<btn=1>いやし。", 72, u"あいう@0,0 いやし。@14,14"},
      {u"あいうわくわくランド", 84, u"あいう@0,0 わくわくランド@0,14"},
      // A polite ending is not cut; a verb of one kana goes down with it, and a kanji with the kana of its verb.
      {u"パークにしましょう！", 108, u"パークに@0,0 しましょう！@0,14"},
      {u"あいうえおかしましょう！", 120, u"あいうえおかし@0,0 ましょう！@0,14"},
      {u"あいうえお置きます。", 96, u"あいうえお@0,0 置きます。@0,14"},
      // Longer than a line, a word and a name break by characters all the same.
      {u"あ五つ星パーク", 36, u"あ五つ@0,0 星@0,14 パーク@0,28"},
      {u"あわくわくランド", 48, u"あわくわ@0,0 くランド@0,14"},
  };
  for (const Case& c : cases) EXPECT_EQ(Lay(c.text, c.width), c.expected) << c.text;
}

// A name that the player typed comes from the entry with the mark that keeps it from being translated, and is drawn
// without it; it is kept whole all the same, and the line breaks before it.
TEST_F(Layout, ANameThePlayerTypedStartsTheNextLineWhole) {
  const String typed = String(u"かもめ園") + Language::kKeepMark;
  KeepNameWhole(typed.View());
  const String news = Language::TranslateText(String(u"パーク跡に") + typed + u"が開園。");
  EXPECT_EQ(Lay(news, 96), u"パーク跡に@0,0 かもめ園が開園。@0,14");
  EXPECT_EQ(Lay(String(u"あいうえ") + news, 132), u"あいうえパーク跡に@0,0 かもめ園が開園。@0,14");
  // The particle after it goes down with it, rather than begin the next line alone.
  EXPECT_EQ(Lay(news, 108), u"パーク跡に@0,0 かもめ園が開園。@0,14");
}

TEST(WideKanaTest, HalfWidthKatakanaAndMarksComeOutInFullWidth) {
  const std::pair<String, String> cases[] = {
      {u"ｽﾋﾟｰﾄﾞ", u"スピード"},
      {u"自動ｾｰﾌﾞ", u"自動セーブ"},
      {u"ｽﾞｰﾑｱｳﾄ", u"ズームアウト"},
      {u"画面ｻｲｽﾞ", u"画面サイズ"},
      {u"本日のｹﾞｽﾄ", u"本日のゲスト"},
      {u"ﾆｭｰｽ", u"ニュース"},
      {u"ﾊﾟﾚｰﾄﾞ", u"パレード"},
      {u"ｳﾞｨ", u"ヴィ"},
      {u"ﾒﾆｭｰ｢ｼｽﾃﾑ｣､ﾎﾞﾀﾝ｡", u"メニュー「システム」、ボタン。"},
      // A mark that no letter before it takes stands as a mark of its own; the rest is left as it is.
      {u"ｱﾞﾞ", u"ア゛゛"},
      {u"BGM ON/OFF", u"BGM ON/OFF"},
      {u"ガイド", u"ガイド"},
  };
  for (const auto& [narrow, wide] : cases) EXPECT_EQ(WidenKana(narrow), wide) << narrow;
}

// Where lines break at blanks, the words of a coloured run go down together with what ends their last word.
TEST_F(Layout, MarkedEnglishWordsGoDownTogether) {
  language_.Switch("en");
  const String text = u"Pick <co=0070c0>Develop Land</co>.";
  const String fitsALine = Lay(text, WidthOf(u"Pick Develop Land"));
  EXPECT_TRUE(fitsALine.StartsWith(u"Pick @0,0 Develop Land@0,14 .@")) << fitsALine;
  const String longerThanALine = Lay(text, WidthOf(u"Develop"));
  EXPECT_TRUE(longerThanALine.Contains(u"Develop@0,14 Land@0,28")) << longerThanALine;
}

// A time or a date in round brackets is read whole: where it would not fit in what is left of the line it starts the
// next one, with what ends its last word, in either script. A bracket without a figure, or one longer than a line,
// breaks as any words do.
TEST_F(Layout, ABracketedTimeGoesDownWhole) {
  struct Case {
    const char* language;
    String text;
    String line;
    String expected;
  };
  const Case cases[] = {
      {"en", u"It was lost since (Y1 Summer 8:07).", u"It was lost since (Y1 Summer",
       u"It was lost since @0,0 (Y1 Summer 8:07).@0,14"},
      {"en", u"It was lost since (Y1 Summer 8:07).", u"It was lost since (Y1 Summer 8:07).",
       u"It was lost since (Y1 Summer 8:07).@0,0"},
      {"en", u"It was lost since (last summer time).", u"It was lost since (last summer",
       u"It was lost since (last summer@0,0 time).@0,14"},
      {"en", u"a (Y1 Summer 8:07)", u"a (Y1 Summer", u"a (Y1 Summer@0,0 8:07)@0,14"},
      {"ja", u"あいうえお（1年目 夏 8:07）", u"あいうえお（1年目 夏", u"あいうえお@0,0 （1年目 夏 8:07）@0,14"},
  };
  for (const Case& c : cases) {
    language_.Switch(c.language, std::string(c.language) == "ja" ? "JP" : "");
    EXPECT_EQ(Lay(c.text, WidthOf(c.line)), c.expected) << c.text;
  }
}

TEST_F(Layout, WrapsEnglishByWordsEvenWhenItTranslates) {
  language_.Switch("en");
  const float width = WidthOf(u"Not enough mo");
  EXPECT_EQ(Lay(u"お金が足りません", width), u"Not enough @0,0 money@0,14");
  EXPECT_EQ(Lay(u"mm mm", WidthOf(u"mm")), u"mm@0,0 mm@0,14");
  EXPECT_EQ(Lay(u"m mmm", WidthOf(u"mm")), u"m @0,0 mm@0,14 m@0,28");
}

// A line that ends where the next word went down is centred, or set to the right, by its words: the blank that
// parted them from the next word is not drawn, so it takes no room at the line's end.
TEST_F(Layout, AWrappedLineIsAlignedByItsWordsWithoutTheBlankAtItsEnd) {
  language_.Switch("en");
  const float width = WidthOf(u"mmmm"), shortWord = WidthOf(u"mm");
  EXPECT_EQ(Lay(u"<po=ct>mm mmmm", width), Concat(u"mm @", (width - shortWord) / 2, u",0 mmmm@0,14"));
  EXPECT_EQ(Lay(u"<po=rt>mm mmmm", width), Concat(u"mm @", width - shortWord, u",0 mmmm@0,14"));
  EXPECT_EQ(Lay(u"<po=ct>mm", width), Concat(u"mm@", (width - shortWord) / 2, u",0"));
}

TEST_F(Layout, TagsSetTheLookOfBlocks) {
  layout_.SetColor(Graphics::NAVY);
  Lay(u"<co=FF0000>a<co=255,0,0>b<co=>c</co><bo=00ff00>d</bo><bl=3>e");
  const List<TextBlock>& blocks = layout_.Blocks();
  EXPECT_EQ(blocks[0].color_, Graphics::RED);
  EXPECT_EQ(blocks[1].color_, Graphics::RED);
  EXPECT_EQ(blocks[2].color_, Graphics::BLACK);
  EXPECT_EQ(blocks[3].color_, Graphics::NAVY);
  EXPECT_EQ(blocks[3].borderColor_, Graphics::LIME);
  EXPECT_TRUE(blocks[3].isBold_ && !blocks[4].isBold_);
  EXPECT_EQ(blocks[4].blink_, 3);

  const String text = u"<po=c><co=1,2,3>a</co><pic=x,-1><em><co=>";
  EXPECT_EQ(TextLayout::RemoveTag(text), u"a<em><co=>");
  EXPECT_EQ(TextLayout::RemoveColorTag(text), u"<po=c>a<pic=x,-1><em><co=>");
}

TEST_F(Layout, OnlyARealOverflowClips) {
  Lay(u"あいうえお", 36, -1);
  EXPECT_FALSE(layout_.overArea_);
  Lay(u"あいうえお", 36, 20);
  EXPECT_TRUE(layout_.overArea_);
}

TEST_F(Layout, ShrinksToFitAndStartsAfreshEachTime) {
  layout_.autoScale_ = true;
  EXPECT_EQ(Lay(u"あいうえ", 36, 12), u"あいうえ@0,0");
  EXPECT_EQ(layout_.GetRenderingFontSize(), 9);
  EXPECT_EQ(layout_.GetRenderingRequestFontSize(), 12);
  EXPECT_EQ(layout_.GetFont().GetHeight(), 12);

  Lay(u"あ\nい\nう", 36, 2);
  EXPECT_EQ(layout_.GetRenderingHeight(), 7);

  Font::SetScale(150);
  layout_.SetFont(Font());
  layout_.multiLine_ = false;
  Lay(u"あいうえ", 36, 12);
  EXPECT_EQ(layout_.GetRenderingFontSize(), 9);
}

TEST_F(Layout, PlacesReadingsOverTheirWords) {
  const auto readings = [this](int block) {
    List<String> placed;
    for (const auto& ruby : layout_.Blocks()[block].textRubies_) placed.Add(Concat(ruby.text_, ToInt(ruby.x_)));
    return String::Join(u" ", placed);
  };
  layout_.SetFontSize(12);
  Lay(u"<ruby=こう/え>公園へ");
  EXPECT_EQ(readings(0), u"こ2 う8 え17");

  TextLayout::AddRuby(u"bad line\n遊園 | ゆうえん");
  layout_.SetRubyEnable(true);
  Lay(u"遊<co=ff0000>園");
  TextLayout::ClearRuby();
  EXPECT_EQ(readings(0), u"ゆ2 う8");
  EXPECT_EQ(readings(1), u"え14 ん20");

  language_.Switch("en");
  Lay(u"<ruby=こう/え>公園へ");
  EXPECT_EQ(readings(0), u"");
}

TEST_F(Layout, TheTypewriterFollowsTheClock) {
  SteppedClock& clock = SteppedClock::InstallNew();
  Lay(u"あいう<btn=1>えおか\nきくけこ");
  EXPECT_EQ(layout_.length_, 11);
  layout_.Frame();
  const int first = layout_.pos_;
  // Without an application the frame number stands still, so each call gains a unit.
  clock.AdvanceMillis(100);
  layout_.Frame();
  EXPECT_EQ(layout_.pos_, first + 3000);
  EXPECT_EQ(layout_.StringWidth(), 36 + 14 + 12);
  EXPECT_EQ(layout_.GetNextHeight(), 12);
  EXPECT_FALSE(layout_.IsEnd());

  layout_.SetSpeed(700);
  layout_.Flush();
  layout_.Frame();
  EXPECT_TRUE(layout_.IsEnd());
  EXPECT_EQ(layout_.GetNextHeight(), 26);
  layout_.Reset();
  EXPECT_FALSE(layout_.IsEnd());
}

TEST_F(Layout, TheCacheHoldsEachTextOfAFrameOnce) {
  const Font font;
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < 25; ++i) EXPECT_EQ(font.StringWidth2(Concat(u"<bl=", i, u">あい\nう")), 24);
  }
  EXPECT_EQ(TextLayout::GetCacheSize(), 25);
}

TEST_F(Layout, FormatsAndTheLocalizeScaleApplyOutsideJapanese) {
  const Font font;
  const TextFormat format(u"6, +1.5,/2,2");
  EXPECT_EQ(format.GetX(10), 11.5f);
  EXPECT_EQ(format.GetY(10), 5);
  EXPECT_EQ(format.GetAnchor(Graphics::kTopLeft), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
  EXPECT_THROW(TextFormat(u",x"), Exception);

  Font::PushLocalizeSetting(true);
  const ScopeGuard pop([] { Font::PopLocalizeSetting(); });
  EXPECT_EQ(font.StringWidth(&format, u"園"), 12);
  language_.Switch("en");
  EXPECT_EQ(font.StringWidth(&format, u"園"), 6);
  EXPECT_EQ(font.StringWidth(u"園"), 10);
  EXPECT_EQ(font.StringWidth2(u"<co=1>園"), 10);
  for (const auto& [size, reduced] : {std::pair{6, 5}, {9, 8}, {10, 8}, {24, 20}, {30, 25}}) {
    Font sized;
    sized.SetSize(size);
    EXPECT_EQ(sized.GetLocalizeScale(), reduced);
  }
}

}  // namespace
}  // namespace velmo
