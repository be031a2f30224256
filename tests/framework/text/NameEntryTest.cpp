/*
 * The checks of a name typed by the player: a forbidden character outranks excess length, and the
 * limit depends on the language.
 */
#include "framework/text/MainPanel.h"
#include "support/LanguageFixture.h"

namespace velmo::panel {
namespace {

using NameEntry = LanguageFixture;

TEST_F(NameEntry, RefusesWithTheStrongestReason) {
  language_.Switch("ja");
  const MainPanel panel(u"名前", u"丘\b", 8, TextBox::KANA, nullptr);
  const std::pair<String, String> cases[] = {
      {u"あいうえお", u"全角4文字以内にして下さい"},
      {u"あいうえお<", u"システムの都合上 / | < > は使えません"},
      {u"<';", u"システムの都合上 '; は使えません"},
      {u" \b ", u"名前を入力して下さい"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(panel.RefusalMessage(panel.Check(text)), message);
  // Exactly at the limit: two full-width letters count 4 and four half-width ones count 4.
  EXPECT_EQ(panel.Check(u"あいｱｲab"), MainPanel::TB_OK);
}

TEST_F(NameEntry, EnglishIsLimitedByWidth) {
  const MainPanel panel(u"名前", u"", 8, TextBox::KANA, nullptr);
  // Ten wide letters are refused where twelve narrow ones pass.
  EXPECT_EQ(panel.Check(u"WWWWWWWWWW"), MainPanel::TB_NG_OVER);
  EXPECT_EQ(panel.Check(u"iiiiiiiiiiii"), MainPanel::TB_OK);
}

}  // namespace
}  // namespace velmo::panel
