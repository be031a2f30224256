/*
 * Small language packs are loaded over shipped templates, and the tests look at what changes:
 * translated texts, converted data tables, the font scale and the stored preferences. A template
 * line ties a number to a table cell and its text, and a pack line gives the new text for that
 * number. The fixture ships the files first, and a test that needs a running language calls
 * Language::Init after shipping its own. Other tests cover the parts beneath: formulas, the
 * settings file and the making of templates.
 */
#include "framework/base/JString.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/text/LanguagePack.h"
#include "support/LanguageFixture.h"

namespace velmo {
namespace {

using Flag = LanguageConfig::Flag;

class LanguagePacks : public LanguageFixture {
 protected:
  // The Japanese template has fewer entries than the English one; it has no number 1, for example.
  LanguagePacks() {
    Ship(u"language_pack_format.txt", "text,10,9\nrides,10,9\n");
    Ship(u"language_pack_template_en.txt",
         "1,text,0-1,Wheel\n2,lib.language,0-1,Yes\n3,Rides,0-0,<po=c>Coaster 1</po>\n4,rides,0-2,Fast\n,,,Loud\n"
         "5,rides,1-0,Coaster 2\n6,rides,2-0,Cup\n");
    Ship(u"language_pack_template_ja.txt",
         "2,lib.language,0-0,はい\n3,rides,0-0,コースター1\n5,rides,1-0,コースター2\n");
    Ship(u"xls.dat", Container({{"English.lproj/text.txt", "観覧車\tWheel\n"}}));
  }

  static std::string Header(const std::string& code) { return "@title,T\n@language," + code + "\n"; }
  // The pack is given the name given.csv, which is what the preferences hold after a successful
  // load.
  static bool Load(const std::string& pack) { return Language::SetLanguagePack(u"given.csv", ToBytes(pack), true); }
  // The backslash before a tab keeps that tab inside its cell.
  static String Rides() {
    return JString::New(Language::ConvertLanguagePack(u"data/Rides.txt", ToBytes("c1\ta\\\tb\tf\tl\t\nc2\ncup")));
  }
};

TEST_F(LanguagePacks, APackRewritesTablesDataAndBuiltInTexts) {
  Language::Init();
  // The later #1 wins over the earlier one, and its doubled quotes become single ones. The line
  // without a number continues #3, and #9, which the template lacks, is passed over without
  // failing the load.
  ASSERT_TRUE(Load(Header("FR-fr") +
                   "@scale,90%\n#1,Old\n\"#1\",\"La \"\"roue\"\"\"\n#2,Oui\n#3,Train\n,Extra\n#4,Vite\n#9,x\n"));
  // The code's letter case is put right, and the folders run from the exact locale to the bare
  // language.
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
  EXPECT_EQ(String::Join(u" ", Language::GetLanguagePackFolders()), u"fr-FR fr");
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"La \"roue\"");
  EXPECT_EQ(Language::TranslateText(u"はい"), u"Oui");
  // Both texts of #3 take on the <po=c> frame of the template's text. The rows of #5 and #6 stay
  // as they were, since the pack does not give those numbers.
  EXPECT_EQ(Rides(), u"<po=c>Train</po>\t<po=c>Extra</po>\ta\\\tb\tVite\t\nc2\ncup");
  // 90 percent of 12 is 10.8, cut down to 10.
  EXPECT_EQ(Font().GetHeight(), 10);

  // A name with a leading star picks a built-in language and needs no data.
  ASSERT_TRUE(Language::SetLanguagePack(u"*English", nullptr, true));
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"Wheel");
  EXPECT_EQ(Language::TranslateText(u"はい"), u"Yes");
  EXPECT_EQ(Font().GetHeight(), 12);

  ASSERT_TRUE(Language::SetLanguagePack(u"*Japanese", nullptr, true));
  EXPECT_TRUE(Language::Japanese());
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"観覧車");
}

TEST_F(LanguagePacks, FormulasResolveAndCirclesStayAsText) {
  // MID counts from 1, and a negative start counts from the end: -3 in Coaster gives ter, of which
  // 2 letters are te. A length of -1 leaves out the last letter. A reference to a missing number,
  // or one that leads back to itself, stays as it was written.
  const std::pair<String, String> cases[] = {
      {u"#0,= #1\n#1,=MID(#2,1,-1)&'B'\n#2,Coaster A", u"Coaster B"},
      {u"#0,=mid(#1,-3,2) & 'x'\n#1,Coaster", u"tex"},
      {u"#0,<po=c>=#1</po>\n#1,Cup", u"Cup"},
      {u"#0,=#7", u"=#7"},
      {u"#0,=#0", u"=#0"},
      {u"#0,=#1\n#1,=#0", u"=#1"},
  };
  for (const auto& [source, expected] : cases) {
    const LangPackRecords records = ReadLangPackRecords(source);
    ResolveFormulas(records);
    EXPECT_EQ(records[0]->To->First(), expected) << source;
  }
}

TEST_F(LanguagePacks, ADamagedPackChangesNothing) {
  language_.Switch("ja", "JP");
  Language::Init();
  EXPECT_FALSE(Load("no comma"));
  EXPECT_TRUE(Language::Japanese());
  EXPECT_FALSE(PlayerPrefs::HasKey(Language::PREF_USER_CHANGED));

  ASSERT_TRUE(Load(Header("fr") + "@scale,80\n#1,Roue\n#2,Oui\n#6,Tasse\n"));
  const String rides = Rides();
  // Covers what a pack touches: code, texts, data tables and scale. A failed load has to leave
  // them all as the French pack set them.
  const auto expectFrench = [&] {
    EXPECT_EQ(Language::GetLanguageCode(), u"fr");
    EXPECT_EQ(Language::TranslateText(u"観覧車"), u"Roue");
    EXPECT_EQ(Language::TranslateText(u"はい"), u"Oui");
    EXPECT_EQ(Rides(), rides);
    EXPECT_EQ(Font::RequestedScale(), 80);
  };
  const std::string german = Header("de") + "#1,Rad\n#2,Ja\n#6,Becher\n";
  // The damage follows sound German lines, so those have to be undone as well. Becher has six
  // letters, so a length of 99 is refused.
  for (const char* damage : {"#512,x", "#-1,x", "tail", "#5,=MID(#6,x)", "#5,=MID(#6,2,99)", "#5,=MID(#6)"}) {
    SCOPED_TRACE(damage);
    EXPECT_FALSE(Load(german + damage));
    expectFrench();
  }

  // The last step fails.
  Ship(u"xls.dat", "\x7f\x7f");
  // The pack itself is sound here and xls.dat is what cannot be read, so the load fails late.
  EXPECT_FALSE(Load(german));
  expectFrench();
  // An address without data fails, and the preference goes on naming the last pack that loaded.
  EXPECT_FALSE(Language::SetLanguagePack(u"https://example.org/gone", nullptr, true));
  EXPECT_EQ(PlayerPrefs::GetString(Language::PREF_LANG_PACK), u"given.csv");
}

TEST_F(LanguagePacks, StartUpRanksThePacksAndMatchesTheLocale) {
  Ship(u"language.dat", Container({{"config.inf", "[language settings]\ncode=ko\npriority=5\ncode=th!\n"},
                                   {"b(cpy).csv", Header("zh-CN") + "#1,Companion\n#2,是\n"},
                                   {"a.csv", Header("zh-CN") + "#1,摩天轮\n"},
                                   {"tw.csv", Header("zh-TW")},
                                   {"th.csv", Header("th")},
                                   {"ko.csv", Header("ko")}}));
  language_.Switch("zh", "SG");
  Language::Init();

  List<String> offered;
  for (const Language::PackEntry& pack : Language::GetSystemLanguagePackFiles()) offered.Add(pack.file);
  // The language with a priority comes first. Two packs for one language share an entry, joined by
  // a comma.
  EXPECT_EQ(String::Join(u" ", offered), u"ko.csv *English *Japanese a.csv,b(cpy).csv tw.csv");
  // The exclamation mark after th in the settings is what puts its pack among the disabled ones.
  EXPECT_EQ(Language::GetDisabledLanguagePackFiles()[0].file, u"th.csv");
  EXPECT_EQ(Language::GetLanguagePackTitle(), u"中文(简体)");
  // The locale zh-SG has no pack of its own and takes zh-CN. Both of its packs give #1 and a.csv
  // wins, while #2 is in the second alone and is filled in from there.
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"摩天轮");
  EXPECT_EQ(Language::TranslateText(u"はい"), u"是");
  // Neither pack holds this text.
  EXPECT_EQ(Language::TranslateText(u"ﾊｲｽｺｱ"), u"纪录");
  EXPECT_EQ(Language::GetNewLanguageState(), Language::LANGUAGENEW_STATE_DISP);

  // The player's choice outlasts a restart, but not a change of locale.
  ASSERT_TRUE(Language::SetLanguagePack(u"https://example.org/fr", ToBytes(Header("fr")), true));
  Language::SaveNewLanguage();
  // The locale stays the same, so this and the Init after it stand for a restart.
  language_.Switch("zh", "SG");
  Language::Init();
  EXPECT_EQ(Language::GetLanguageCode(), u"fr");
  EXPECT_EQ(Language::GetNewLanguageState(), Language::LANGUAGENEW_STATE_NONE);
  language_.Switch("ko", "KR");
  Language::Init();
  // The stored fr gives way because the locale is no longer the one it was chosen under.
  EXPECT_EQ(Language::GetLanguageCode(), u"ko");
}

// A start with a language for that run shows it and keeps nothing of it: the next plain start and the preferences
// file both follow the player's own locale.
TEST_F(LanguagePacks, ALanguageForOneRunLeavesTheStoredChoiceAlone) {
  const auto stored = [] {
    return Concat(PlayerPrefs::GetString(Language::PREF_LANG_PACK), u" ",
                  PlayerPrefs::GetString(Language::PREF_LAST_LOCALE), u" ",
                  PlayerPrefs::GetInt(Language::PREF_LANG_MATCH));
  };
  Language::Init();
  ASSERT_EQ(Language::GetLanguagePackFile(), u"*English");
  PlayerPrefs::Save();
  const String before = stored();

  language_.SwitchForThisRun("ja", "JP");
  Language::Init();
  EXPECT_EQ(Language::GetLanguagePackFile(), u"*Japanese");
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"観覧車");
  // Saves while the run's language is in force, which is when it could slip into the file.
  PlayerPrefs::Save();
  EXPECT_EQ(stored(), before);

  language_.Switch("en", "US");
  Language::Init();
  EXPECT_EQ(Language::GetLanguagePackFile(), u"*English");
  EXPECT_EQ(Language::TranslateText(u"観覧車"), u"Wheel");
  EXPECT_EQ(stored(), before);
}

TEST_F(LanguagePacks, TheConfigurationFollowsItsSectionsAndNamesABadLine) {
  LanguageConfig config;
  config.enable_ = true;
  config.Load(
      ToBytes("junk\n[Global Settings ja]\nflag=disable\n[global settings:mu]\nflag = switch|create\n"
              "[global settings]\nflag=disable\n[language settings]\ncode=ko\npriority=5\ncode=th!\npriority=5"));
  // The entry for ko also serves ko-KR.
  EXPECT_EQ(config.GetLanguageSettings(u"ko-KR").priority_, 502);
  // These flags come from the section ending in :mu, and the plain section after it does not
  // override them with its disable.
  EXPECT_EQ(config.GetLanguageSettings(u"ko-KR").flag_, Flag::Switch | Flag::Create);
  EXPECT_EQ(config.GetLanguageSettings(u"th").flag_, Flag::Disable);
  EXPECT_EQ(config.GetLanguageSettings(u"fr").priority_, 0);
  try {
    config.Load(ToBytes("[global settings]\n\n; note\nflag =\tswitch|bogus"));
    FAIL();
  } catch (const Exception& error) {
    // Lines are counted from 0, with blank lines and notes included, so the fourth line is 3. The
    // tab is shown as a blank.
    EXPECT_EQ(error.Message(), u"Failed to load language setting.\r\n3:flag = switch|bogus");
  }
}

TEST_F(LanguagePacks, ATemplateForTranslatorsFoldsNamesAndLoadsBack) {
  const Language::PackTemplate made = Language::MakeLangPackTemplate(true, 205);
  EXPECT_EQ(made.file, Config::OUTPUT_CSV_NAME + u"_ja.csv");
  EXPECT_TRUE(made.orgData.Contains(u"\"@version\",\"2.05 - Do not change\"")) << made.orgData;
  // A text that differs from an earlier one in its last character is written as a formula: コースター1
  // without its 1, then a 2.
  EXPECT_TRUE(made.orgData.EndsWith(u"\"#00005\",\"=MID(#00003,1,-1)&'2'\"")) << made.orgData;

  const String pack = u"\"@title\",\"T\"\n\"#1\",\"Tea\"\n\"#2\",\"a\"\n\"#3\",\"b\"";
  // Texts 2 and 3 begin with text 1, so they become references to it in place of the pack's own a
  // and b.
  const auto folded = Language::OptimizeLanguagePack(pack, u"1,t,0-0,茶\n2,t,1-0,茶Ⅱ+3\n3,t,2-0,茶", false);
  const LangPackRecords records = ReadLangPackRecords(folded.originalText);
  ResolveFormulas(records);
  EXPECT_EQ(records[2]->To->First(), u"TeaⅡ+3");
  EXPECT_EQ(records[3]->To->First(), u"Tea");
}

TEST_F(LanguagePacks, TheOptimiserBorrowsFromAnExistingPack) {
  Ship(u"language.dat", Container({{"old/language_pack_template_ja.txt", "8,rides,0-0,コースター1\n"},
                                   {"old/pack_fr.csv", Header("fr") + "#8,Train 1\n"}}));
  language_.Switch("fr", "FR");
  const Language::PackTemplate made = Language::MakeLangPackTemplate(true, 100, true);
  EXPECT_EQ(made.file, Config::OUTPUT_CSV_NAME + u"_fr.csv");
  EXPECT_TRUE(made.orgData.EndsWith(u"\"#00002\",\"はい\"")) << made.orgData;
  EXPECT_TRUE(made.copyData.Contains(u"\"@language\",\"fr\"")) << made.copyData;
  // The old files tie コースター1 to number 8 and the new template to 3, so the translation moves over
  // by its source text.
  EXPECT_TRUE(made.copyData.Contains(u"\"#00003\",\"Train 1\"\n\"#00005\"")) << made.copyData;
}

}  // namespace
}  // namespace velmo
