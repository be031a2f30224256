/*
 * Exercises the layer between the game and the device: preferences, files, tables, text pictures,
 * results for other applications, and the release and screen size. Calls on VelmoPlugin reach
 * whichever Plugin is installed, so several tests install a small subclass that answers as they
 * need, and a guard puts the default back with Install(nullptr). The fixture supplies a clock and
 * a window that tests move by hand. The list format, the data sent by LobiManager and the editor's
 * dialog program are checked here as well.
 */
#include "framework/app/Bundle.h"
#include "framework/graphics/Image.h"
#include "framework/services/DesktopDialog.h"
#include "framework/services/ListText.h"
#include "framework/services/LobiManager.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Files.h"
#include "platform/Plugin.h"
#include "support/AppFixture.h"
#include "support/CapturedConsole.h"
#include "support/HexBytes.h"

namespace velmo {
namespace {

using V = VelmoPlugin;
using VelmoPluginTest = AppFixture;

TEST(ListTextTest, KeepsNullEmptyAndSeparatorsApart) {
  const List<String> texts{u"a", nullptr, u"b,c", u"", u"\\@&"};
  const String joined = ListText::GetString(texts.ToArray());
  // Null is written as nothing between two commas and an empty text as a pair of quotes, so the
  // two stay apart. Separators inside a text get a backslash.
  EXPECT_EQ(joined, uR"("a",,"b\,c","","\\\@\&")");
  EXPECT_EQ(List<String>::From(ListText::GetStrArray(joined)), texts);
  // By the same rule, an empty input is one null entry, not an empty list.
  EXPECT_EQ(List<String>::From(ListText::GetStrArray(u"")), List<String>{nullptr});
}

TEST_F(VelmoPluginTest, ADeviceFailureOnTheMainThreadIsLoggedBeforeItReachesTheCaller) {
  struct Broken : Plugin {
    std::string GetModel() override { throw std::runtime_error("no model"); }
  };
  Plugin::Install(std::make_unique<Broken>());
  const ScopeGuard desktop([] { Plugin::Install(nullptr); });
  const CapturedConsole console;
  Config::PRINT = true;
  // The plugin throws a standard exception; the caller receives it as the framework's own type.
  EXPECT_THROW(V::GetModel(), Exception);
  EXPECT_TRUE(console.Lines().Any([](const String& line) { return line.Contains(u"RunOnUiThread:"); }));
}

TEST_F(VelmoPluginTest, TheClockThatWasSetIgnoresTheMachines) {
  EXPECT_TRUE(V::SetClockTime(5000, 10));
  // Only elapsed time counts: 5000 + 300 = 5300, although the machine's clock is then set to 0.
  clock.AdvanceMillis(300);
  clock.SetNowMillis(0);
  EXPECT_EQ(V::GetClockTime(), 5300);
}

TEST_F(VelmoPluginTest, PreferencesBelongToTheRunningApplication) {
  V::PutPreference(u"a", AsBytes("root"));
  Config::ROOT_FOLDER = u"sub/";
  EXPECT_FALSE(V::GetPreference(u"a"));
  V::PutPreference(u"a", AsBytes("sub"));
  // The stored name includes the root folder, so the same "a" exists twice, and the keys come back
  // with that folder in front.
  EXPECT_EQ(List<String>::From(V::GetPreferenceKeys()), List<String>{u"sub/a"});
  V::RemovePreference(u"a");
  // Left behind on purpose: the listing for the root must skip it, and removing the "a" under sub/
  // must not have touched the root's.
  V::PutPreference(u"b", AsBytes(""));
  Config::ROOT_FOLDER = u"";
  EXPECT_EQ(List<String>::From(V::GetPreferenceKeys()), List<String>{u"a"});
  EXPECT_EQ(AsText(V::GetPreference(u"a")), "root");
}

TEST_F(VelmoPluginTest, CapturesAreNamedByTheDateAndStayInTheirFolder) {
  const String name = V::SaveToSd(u"{date}_gm042.png", AsBytes("picture"));
  // The date is eight characters, a dash and six more, so the underscore stands at index 8 + 1 + 6
  // = 15.
  EXPECT_TRUE(name.EndsWith(u"_gm042.png") && name.IndexOf(u'-') == 8 && name.IndexOf(u'_') == 15) << name;
  EXPECT_EQ(Files::ReadText(Files::DataFolder() / "captures" / name.ToUtf8()), "picture");
  // A name without {date} is taken as the extension alone. The comparison needs both calls to see
  // the same second.
  EXPECT_EQ(V::SaveToSd(u"png", AsBytes("")), name.Substring(0, 15) + u".png");
  // A name that leads out of the captures folder gives null instead of an exception.
  EXPECT_EQ(V::SaveToSd(u"../out.png", AsBytes("")), nullptr);
}

TEST_F(VelmoPluginTest, CopyingAFolderReplacesTheTargetButNeverTheSource) {
  const auto path = [](const char* name) { return String::FromUtf8((Files::DataFolder() / name).string()); };
  Files::WriteText(path("a/deep/kept").ToUtf8(), "x");
  Files::WriteText(path("b/stale").ToUtf8(), "x");
  // The target is replaced, not merged, so b/stale disappears. A source that does not exist leaves
  // the target as it was.
  V::CopyDirectory(path("a"), path("b"));
  V::CopyDirectory(path("missing"), path("b"));
  EXPECT_EQ(Files::List(path("b").ToUtf8()), std::vector<std::string>{"deep/kept"});
  // The trailing slash still names the same folder. In the next call the target contains the
  // source, and replacing it would delete what is to be copied.
  EXPECT_THROW(V::CopyDirectory(path("a"), path("a/")), IOException);
  EXPECT_THROW(V::CopyDirectory(path("a/deep"), path("a")), IOException);
  EXPECT_TRUE(V::FileExists(path("a/deep/kept")));
}

TEST_F(VelmoPluginTest, RecordsArePackedByType) {
  // Each field is the length of its name in four bytes, the name, a type byte and the value; null
  // consists of its type byte alone.
  EXPECT_BYTES(V::PackRecords({{u"id", 7}, {u"name", nullptr}}), "00000002 6964 00 00000007  00000004 6E616D65 03");
  // A 64-bit number has no type in this format and is refused rather than shortened.
  EXPECT_THROW(V::PackRecords({{u"id", int64_t{7}}}), Exception);
  const auto reply = PackTableRecords({{{"a", 1}, {"b", "text"}}});
  // Every cut from one byte up to one byte short of the whole must throw, so no partial record is
  // ever returned.
  for (size_t length = 1; length < reply.size(); ++length) {
    EXPECT_THROW(UnpackTableRecords(std::span(reply).first(length)), std::runtime_error);
  }
}

TEST_F(VelmoPluginTest, TablesKeepTheirRowsAndTreatNamesAndArgumentsAsData) {
  const String table = u"a\"; DROP TABLE x; --";
  EXPECT_FALSE(V::ExistsSQL(table, nullptr));
  V::InsertSQL(table, {{u"id", 1}, {u"name", u"丘"}});
  // This row brings a column that the first row did not have. The first row then reads null there,
  // while the empty bytes of this one come back as length 0.
  V::InsertSQL(table, {{u"id", 2}, {u"name", u"007"}, {u"data", Bytes::Empty()}});
  V::UpdateSQL(table, {{u"name", u"o'clock"}}, u"id = ?", {u"1"});
  // The argument is compared as a plain value and matches no name, so both rows survive.
  V::DeleteSQL(table, u"name = ?", {u"' OR 1=1 --"});
  // The condition itself is SQL text; one that closes a parenthesis and adds a second statement is
  // refused.
  EXPECT_THROW(V::DeleteSQL(table, u"1); SELECT (1", nullptr), Exception);

  const Array<V::Record> rows = V::SelectSQL(table, nullptr, nullptr);
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_EQ(rows[0][u"name"].To<String>(), u"o'clock");
  EXPECT_TRUE(rows[0][u"data"].IsNull());
  EXPECT_EQ(rows[1][u"id"].To<int>(), 2);
  // Stays text; read as a number it would lose its zeros.
  EXPECT_EQ(rows[1][u"name"].To<String>(), u"007");
  EXPECT_EQ(rows[1][u"data"].To<Bytes>().Length(), 0);

  V::DeleteSQL(table, u"id = ?", {u"2"});
  EXPECT_TRUE(V::ExistsSQL(table, u"id = 1"));
  EXPECT_FALSE(V::ExistsSQL(table, u"id = 2"));
  // A bare column name is refused as a condition.
  EXPECT_THROW(V::ExistsSQL(table, u"id"), Exception);
}

TEST_F(VelmoPluginTest, TextsBecomePictures) {
  const Ref<Image> given = V::MakeFontTexture(FromHex("00000001 00000002 FFFF0000 FF0000FF"));
  EXPECT_EQ(given->GetARGBPixel(0, 0), static_cast<int>(0xFFFF0000));
  // Multiplying the two sizes overflows 32 bits, and only one byte follows, so this has to fail
  // before any pixels are read.
  EXPECT_THROW(V::MakeFontTexture(FromHex("7FFFFFFF 7FFFFFFF 00")), Exception);

  const Ref<Image> drawn = V::MakeFontTextureBold(u"Hill", -1, 20, 2, 0);
  // The border of 2 is added on both sides, hence 2 + 2 = 4 more than the plain text's width.
  EXPECT_EQ(drawn->Width(), V::GetFontTextureSize(u"Hill", 20)[0] + 4);
  // The colour -1 is 0xFFFFFFFF, opaque white, so at least one pixel must be fully covered.
  EXPECT_TRUE(drawn->GetARGBPixels(0, 0, drawn->Width(), drawn->Height()).Contains(-1));
  EXPECT_FALSE(V::MakeFontTexture(u"", -1, 20));
}

TEST_F(VelmoPluginTest, AResultForAnotherApplicationReadsBackAsABundle) {
  // Hands back as incoming extras whatever was last sent as a result, so the writing and reading
  // sides are checked against each other.
  struct Echo : Plugin {
    void SetResult(int, const std::string& text) override { extras = text; }
    bool HasIntent() override { return true; }
    std::string GetIntentExtras() override { return extras; }
    std::string extras;
  };
  EXPECT_FALSE(V::GetIntentExtras());
  // Asked before Echo is installed, so this is the desktop's own answer.
  EXPECT_EQ(List<String>::From(V::LaunchBonusFlow(u"", 1)), (List<String>{u"-2", u"", nullptr}));
  Plugin::Install(std::make_unique<Echo>());
  const ScopeGuard desktop([] { Plugin::Install(nullptr); });
  // Quotes, commas and spaces within values must not be taken for the separators of the extras.
  V::SetResult(0, {{u"a", u"say \"hi\""}, {u"b", u"1, 2"}});
  EXPECT_EQ(V::GetIntentExtras()->GetString(u"a"), u"say \"hi\"");
  EXPECT_EQ(V::GetIntentExtras()->GetString(u"b"), u"1, 2");
}

TEST_F(VelmoPluginTest, TheReleaseKeepsItsDigitsAndTheDesktopScreenItsShape) {
  struct Release : Plugin {
    explicit Release(std::string text) : text(std::move(text)) {}
    std::string GetRelease() override { return text; }
    std::string text;
  };
  const ScopeGuard desktop([] { Plugin::Install(nullptr); });
  // Digits and dots are kept and the rest is dropped, so "8.1.0-rc2" joins up as 8.1.02. A text
  // without digits falls back to 7.0.
  for (const auto& [release, number] : {std::pair{"9", u"9"}, {"8.1.0-rc2", u"8.1.02"}, {"", u"7.0"}, {"beta", u"7.0"}}) {
    Plugin::Install(std::make_unique<Release>(release));
    // Init has to follow each Install for the new release to be taken up.
    V::Init(0, false);
    EXPECT_EQ(V::GetReleaseNumber(), String(std::u16string_view(number))) << release;
  }

  // The width is held between 4/3 and 5/2 of the height: 1000x1000 loses height to 1000 * 3 / 4 =
  // 750, 3000x1000 loses width to 2500, and 1600x900 lies between and stays.
  const ScopedValue limit(IApplication::screenLimit_, true);
  for (const auto& [screen, cut] : {std::pair{PixelSize{1000, 1000}, Size{1000, 750}}, {{3000, 1000}, {2500, 1000}},
                                    {{1600, 900}, {1600, 900}}, {{900, 1600}, {900, 675}}}) {
    window.Resize(screen);
    EXPECT_EQ(V::GetSteamScreenSize(), cut) << screen.width << "x" << screen.height;
  }
}

TEST(LobiManagerTest, TheSendDataCarriesTheScoresOnlyForTheRanking) {
  struct Scores : LobiManager {
    Array<Array<int64_t>> GetScoreList() override { return {Array<int64_t>{7}}; }
    bool IsGlobal() override { return true; }
  };
  const Ref<Scores> lobi = New<Scores>();
  // Eight hexadecimal digits and the terminating zero.
  char pid[9];
  std::snprintf(pid, sizeof pid, "%08X", static_cast<unsigned>(Config::PID));
  EXPECT_BYTES(lobi->WriteSendData(LobiManager::TYPE_CHAT, 5), std::string(pid) + "0000000000000005");
  // The ranking adds the number of lists, the length of each list, and each score in eight bytes.
  EXPECT_BYTES(lobi->WriteSendData(LobiManager::TYPE_RANKING, 5),
               std::string(pid) + "0000000000000005" + "00000001" + "00000001" + "0000000000000007");
  EXPECT_TRUE(lobi->IsEnabled());
}

TEST_F(VelmoPluginTest, TheEditorsDialogProgramGetsEachArgumentWhole) {
  namespace fs = std::filesystem;
  const fs::path program = Files::DataFolder() / "DesktopDialogs";
  // The script writes each argument it receives on a line of its own, then prints two quoted
  // answers, the second holding a single zero character.
  Files::WriteText(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > arguments\nprintf '\"a%%20b+\" \"\\0\"'\n");
  fs::permissions(program, fs::perms::owner_all);
  const ScopeGuard goBack([before = fs::current_path()] { fs::current_path(before); });
  // The program and its output file are looked up in the current folder; the guard above has
  // already stored the old one.
  fs::current_path(Files::DataFolder());

  // Outside the editor the call gives null even though the program is there.
  EXPECT_FALSE(DesktopDialog::ShowDesktopDialog({u"ime"}));
  const ScopedValue editor(Config::ENGINE_EDITOR, true);
  const Array<String> answers = DesktopDialog::ShowDesktopDialog({u"ime", nullptr, u"x\" \"y $(id)"});
  // The size comes first as an argument of its own, and the null is left out. Quotes, the space
  // and $(id) arrive unchanged within one argument, so no shell has read them.
  EXPECT_EQ(Files::ReadText("arguments"), "426,346\nime\nx\" \"y $(id)\n");
  // In the answers %20 becomes a space while "+" stays, and the lone zero character stands for
  // null.
  EXPECT_EQ(List<String>::From(answers), (List<String>{u"a b+", nullptr}));
}

}  // namespace
}  // namespace velmo
