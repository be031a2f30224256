/*
 * Sends texts through the static Language calls and compares the answers with the rows in force.
 * The answer to a lookup depends on the language, the game's table and the switches set before it,
 * so each test sets these first and then asks. The cases go from the spellings under which a row
 * is found to placeholders, forced replacement, lookups during table changes and the reordering of
 * Hindi.
 */
#include <thread>

#include "framework/text/BuiltInTables.h"
#include "framework/text/LanguageState.h"
#include "support/LanguageFixture.h"

namespace velmo {
namespace {

class Translation : public LanguageFixture {
 protected:
  static void SetGameTable() {
    // Of two rows with the same source the first wins, and a row without a second cell leaves its
    // text as it was.
    Language::SetTextTable({{u"観覧車", u"Ferris wheel"},
                            {u"観覧車", u"Shadowed"},
                            {u"半端"},
                            {u"<co=60, 100, 200>青</co>", u"<co=3c64c8>Blue</co>"},
                            {u"<co=ff0000>赤", u"<co=ff0000>Red"},
                            {u"<po=r>右", u"<po=r><si=9>Right"},
                            {u"上<br>下", u"Up<br>Down"},
                            {u"左\\t右", u"Left\\tRight"},
                            {u"朝～夜", u"All day"},
                            {u"はい", u"Sure"}});
  }
};

TEST_F(Translation, FindsEverySpellingOfAText) {
  SetGameTable();
  // Colours match by value: 60,100,200 finds 3c64c8, since 0x3c is 60, 0x64 is 100 and 0xc8 is
  // 200. 右 finds its row without the po tag, which is then left out of the answer, while the si
  // tag that the row leaves open is closed. A text with tabs is first looked up whole, as 左 and 右
  // show; without such a row each piece is translated by itself. A trailing \b keeps a text
  // untranslated and is itself dropped.
  const std::pair<String, String> cases[] = {
      {nullptr, nullptr},
      {u"", u""},
      {u"観覧車", u"Ferris wheel"},
      {u"半端", u"半端"},
      {u"<po=c>観覧車", u"<po=c>Ferris wheel"},
      {u"観覧車</co></bo>", u"Ferris wheel</co></bo>"},
      {u"<co=3C64C8>青</co>", u"<co=3c64c8>Blue</co>"},
      {u"<co=60,100,200>青</co>", u"<co=3c64c8>Blue</co>"},
      {u"<co=255,0,0>赤</co>", u"<co=ff0000>Red</co>"},
      {u"右", u"<si=9>Right</si>"},
      {u"上\r\n下", u"Up<br>Down"},
      {u"左\t右", u"Left\tRight"},
      {u"観覧車\t?\tいいえ", u"Ferris wheel\t?\tNo"},
      {u"朝〜夜", u"All day"},
      {u"観覧車\b", u"観覧車"},
      {u"\\500", u"¥500"},
      {u"電源キーを押さないでください。", u""},
      // The game's table, then the built-in texts, then the soft-key labels.
      {u"はい", u"Sure"},
      {u"ﾆｯｸﾈｰﾑ ", u"nickname"},
      {u"設定します", u""},
      {u"円", u"¥"},
      {u"<0>さん<br>を削除しますか?", u"Remove<br><0>?"},
      {u"上へ", u"To top"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Language::TranslateText(source), expected) << source;
  // With false the text is not split at its tab, and as no row holds the whole of it, it comes
  // back unchanged.
  EXPECT_EQ(Language::TranslateText(u"観覧車\t!", false), u"観覧車\t!");
  EXPECT_EQ(Language::TranslateSoftLabel(u"設定"), u"Setting");
}

// A sentence drawn in pieces around its numbers has pieces that leave a colour open or close the one before. Each is
// found as the table holds it and in the other notation of its colours, in either language; a closing tag that the
// asker adds stays after the answer.
TEST_F(Translation, FindsEveryPieceAsTheTableHoldsIt) {
  const Language::Rows rows{
      {u"貴方のパークは <co=60,100,200>", u"Your park had <co=60,100,200>"},
      {u"人</co>に訪問され <co=60,100,200>", u" visits</co>, placing <co=60,100,200>#"},
      {u"位</co>です", u"</co>"},
      {u"<co=FF8000>橙", u"<co=ff8000>Orange"},
      {u"<co=0, 128, 255>空</co>", u"<co=0080ff>Sky</co>"},
      {u"\\100引き", u"100 yen off"},
      {u"観覧車", u"Ferris wheel"},
  };
  // The notation of a colour matters only for finding the row. The answer keeps the spelling of
  // the row's second cell: asking with 3C64C8 still gives 60,100,200.
  const std::pair<String, String> asked[] = {
      {u"貴方のパークは <co=60,100,200>", u"Your park had <co=60,100,200>"},
      {u"貴方のパークは <co=3C64C8>", u"Your park had <co=60,100,200>"},
      {u"人</co>に訪問され <co=60,100,200>", u" visits</co>, placing <co=60,100,200>#"},
      {u"人</co>に訪問され <co=3c64c8>", u" visits</co>, placing <co=60,100,200>#"},
      {u"位</co>です", u"</co>"},
      {u"<co=FF8000>橙", u"<co=ff8000>Orange"},
      {u"<co=255,128,0>橙", u"<co=ff8000>Orange"},
      {u"<co=255,128,0>橙</co>", u"<co=ff8000>Orange</co>"},
      {u"<co=0,128,255>空</co>", u"<co=0080ff>Sky</co>"},
      {u"<co=0080FF>空</co>", u"<co=0080ff>Sky</co>"},
      {u"\\100引き", u"100 yen off"},
      {u"¥100引き", u"100 yen off"},
      {u"観覧車", u"Ferris wheel"},
  };
  for (const char* language : {"en", "ja"}) {
    language_.Switch(language);
    Language::SetTextTable(rows);
    for (const auto& [text, expected] : asked) EXPECT_EQ(Language::TranslateText(text), expected) << language << text;
  }
}

TEST_F(Translation, EveryBuiltInTextComesOutWithoutJapanese) {
  for (const auto table : {BUILTIN_TRANSLATE_TABLE, BUILTIN_SOFTLABEL_TABLE}) {
    for (const BuiltInPair& row : table) {
      const String english = Language::TranslateText(String(row.source));
      // The limit is 0xFF rather than 0x7F because a translation may hold ¥, which is 0xA5. An
      // empty translation passes too.
      EXPECT_TRUE(std::ranges::all_of(english, [](char16_t c) { return c <= 0xFF; })) << english;
    }
  }
}

TEST_F(Translation, FillsPlaceholdersWithTranslatedArguments) {
  SetGameTable();
  EXPECT_EQ(Language::LT(u"<0>を建築中です", u"観覧車"), u"Building Ferris wheel");
  // One argument can fill several placeholders: it is split at its tabs, so 1, 2 and 3 go to <0>,
  // <1> and <2>.
  EXPECT_EQ(Language::LT(u"<0>年<1>月<2>週", u"1\t2\t3"), u"Yr 1 Mn 2 Wk 3");
  EXPECT_EQ(Language::LT(u"<0>年", 0), u"Yr 0");
}

TEST_F(Translation, JapaneseUsesOnlyTheGamesTable) {
  language_.Switch("ja", "JP");
  SetGameTable();
  EXPECT_EQ(Language::GetLanguageCode(), u"ja-JP");
  // The built-in texts would turn this into "No", as they do in English, but they are not
  // consulted in Japanese.
  EXPECT_EQ(Language::TranslateText(u"いいえ"), u"いいえ");
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"Ferris wheel");
  Language::SetTranslateEnable(false);
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"観覧車");
}

TEST_F(Translation, ForcedTranslationReachesMarkedAndPartialTexts) {
  Ship(u"force_translation.txt", "// note\n観覧\tはい\n");
  SetGameTable();
  Language::StartForceTranslation();
  // A row for the whole text goes before the partial replacement, and forcing overrides the \b
  // that otherwise keeps the Japanese.
  EXPECT_EQ(Language::TranslateText(u"観覧車\b"), u"Ferris wheel");
  // No row holds this text, so 観覧 is replaced by はい, which the game's table in turn makes "Sure";
  // the 2 is left standing.
  EXPECT_EQ(Language::TranslateText(u"観覧2"), u"Sure2");
}

TEST_F(Translation, WorkersTranslateAndMeasureWhileTablesChange) {
  // Measured before the worker starts, as the value that every later measurement must equal even
  // when the layout cache has just been emptied.
  const float width = Font().StringWidthF2(u"<co=ff0000>Park</co>");
  std::jthread worker([width] {
    for (int i = 0; i < 300; ++i) {
      const String text = Language::LT(u"はい", i);
      // Both answers are right: between ClearTextTable and SetGameTable the built-in "Yes" shows
      // through, and otherwise the game's "Sure" does. The argument i has no placeholder to fill
      // and leaves no trace.
      EXPECT_TRUE(text == u"Yes" || text == u"Sure");
      EXPECT_EQ(Font().StringWidthF2(u"<co=ff0000>Park</co>"), width);
    }
  });
  for (int i = 0; i < 30; ++i) {
    Language::ClearTextTable();
    TextLayout::ClearCache();
    SetGameTable();
  }
  worker.join();
  EXPECT_EQ(Language::TranslateText(u"はい"), u"Sure");
}

TEST_F(Translation, HindiIsReorderedIntoGlyphCodes) {
  const auto useCode = [](const String& code) {
    LanguageState::Change([&](LanguageState& state) { state.langPackCode_ = code; });
  };
  useCode(u"hi-IN");
  // Conversion depends on the exact pack code: with hi-IN the text stays in Unicode, and only hi
  // yields glyph codes.
  EXPECT_EQ(Language::UnicodeToChanakya(u"कि"), u"कि");

  useCode(u"hi");
  // Unicode stores the vowel sign ि after its consonant, though it is drawn before it, so its code
  // 00E7 comes first, ahead of the whole cluster in स्थि. The र् of धर्म moves the other way,
  // behind the म, as 00FC. A sign with no consonant before it stays as it is, and so does Latin
  // text.
  const std::pair<String, String> cases[] = {
      {u"Max 3 - ok", u"Max 3 - ok"},
      {u"कि", u"\x00E7\x00B7\x00A4"},
      {u"स्थि", u"\x00E7\x0113\x00CD"},
      {u"धर्म", u"\x00CF\x00D7\x00FC"},
      {u"ि", u"ि"},
      {u"धर्", u"\x00CF\x00FC"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Language::UnicodeToChanakya(source), expected) << source;
}

}  // namespace
}  // namespace velmo
