/*
 * Checks how resources are found and read in packs, folders, modules and loose files, and how
 * ResourceLoader runs its tasks. SmallPack spells out one pack byte by byte, while PackOfNames
 * builds packs whose entries hold their own names, so the text read back tells which variant was
 * chosen. Two tests work out the expected variant from GetAccessFilesList and compare it with the
 * real look-up. Density, security and the encryption key are static state that has to be put back
 * after use.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/base/DisplayMetrics.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Encrypter.h"
#include "framework/data/JarInflater.h"
#include "framework/data/ResourceLoader.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/Language.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

// "A.txt" holds "x", CR, LF and "b.png" holds "yz".
Bytes SmallPack(const std::string& flags = "00 00") {
  // After a zero come the size of the data, 0x0D = 13, and the number of entries, 2. Names,
  // offsets, lengths and one flag per entry follow. Each entry's data starts with its own length,
  // so the first takes 4 + 3 bytes and the second lies at offset 7.
  return FromHex(
      "00000000 0000000D 00000002  00000005 412E747874  00000005 622E706E67"
      "00000000 00000007  00000003 00000002" +
      flags + "00000003 780D0A  00000002 797A");
}

// Each entry holds its own name.
Bytes PackOfNames(const List<String>& names) {
  ByteArrayOutputStream data;
  List<int> offsets;
  for (const String& name : names) {
    // Noted before the write, so the offset points at the length in front of the entry's bytes.
    offsets.Add(static_cast<int>(data.Size()));
    StreamUtil::WriteString(data, name);
  }
  ByteArrayOutputStream pack;
  for (const int field : {0, static_cast<int>(data.Size()), names.Count()}) StreamUtil::WriteInt(pack, field);
  for (const String& name : names) StreamUtil::WriteString(pack, name);
  for (const int offset : offsets) StreamUtil::WriteInt(pack, offset);
  for (const String& name : names) StreamUtil::WriteInt(pack, name.Length());
  pack.Write(Bytes(names.Count()));
  pack.Write(data.ToByteArray());
  return pack.ToByteArray();
}

class PackTest : public testing::Test {
 protected:
  PackTest() { SetDensity(1.5f); }
  ~PackTest() override { SetDensity(density_); }

  // The reader takes up a new density in _init, so the two calls belong together.
  static void SetDensity(float density) {
    DisplayMetrics::SetDensity(density);
    AssetReader::_init();
  }

  TempAssetFolder assets_;
  ScopedConfig config_;
  // Members are initialised before the constructor's body runs, so this still reads the old
  // density, which the destructor puts back.
  float density_ = DisplayMetrics::Density();
};

TEST_F(PackTest, ReadsEntriesByLowerCaseName) {
  JarInflater jar(SmallPack());
  EXPECT_EQ(String::Join(u" ", jar.GetFiles()), u"a.txt b.png");
  // The leading space, the capital and the other extension must not prevent the match with b.png.
  EXPECT_EQ(AsText(jar.GetData(u" B.gif")), "yz");
  // CR and LF count as one line break, and the break at the end leaves an empty last line.
  EXPECT_EQ(String::Join(u"|", StringUtil::LoadStringArray(jar, u"a.TXT")), u"x|");
  EXPECT_EQ(jar.GetSize(u"a.txt"), 3);
  EXPECT_EQ(jar.GetSize(u"c"), -1);
  EXPECT_TRUE(jar.GetData(u"c").IsNull());
  jar.Close();
  EXPECT_FALSE(jar.Exist(u"a.txt"));
}

TEST_F(PackTest, RefusesDamagedPacksAndCompressedEntries) {
  // Reading the entries as well as opening the pack lets damage in the offsets, lengths and data
  // come to light.
  ExpectSurvivesDamage(SmallPack(), [](const Bytes& pack) {
    const JarInflater jar(pack);
    for (const String& name : jar.GetFiles()) jar.GetData(name);
  });
  EXPECT_THROW(JarInflater{FromHex("00000000 7FFFFFFF 00000000")}, EOFException);
  EXPECT_THROW(JarInflater{FromHex("00000000 00000000 7FFFFFFF")}, EOFException);
  EXPECT_THAT([] { JarInflater{FromHex("00000000 00000000 FFFFFFFF")}; },
              testing::ThrowsMessage<Exception>(testing::StrEq("Jarファイルが破損しています")));
  EXPECT_THROW(JarInflater(SmallPack("01 00")).GetData(u"a.txt"), Exception);
}

TEST_F(PackTest, VariantsGoByDensityThenLanguage) {
  const String candidates = String::Join(u" ", AssetReader::GetAccessFilesList(u"i/a"));
  // Shortens the list for comparison: at density 1.5 hdpi comes first and the plain folder last,
  // with the language folder ahead in each.
  EXPECT_EQ(candidates.Replace(Language::GetFolder(), u"L").Replace(u"drawable-", u""),
            u"i/hdpi/L/a i/hdpi/a i/xhdpi/L/a i/xhdpi/a i/mdpi/L/a i/mdpi/a i/ldpi/L/a i/ldpi/a i/L/a i/a");

  const String translated = Language::GetFolder() + u"/y";
  const JarInflater jar(PackOfNames({u"x", u"drawable-ldpi/x", u"y", translated, u"Z", u"z"}));
  // Even a folder for the wrong density goes before the plain name.
  EXPECT_EQ(AsText(jar.GetData(u"x")), "drawable-ldpi/x");
  EXPECT_EQ(AsText(jar.GetData(u"y")), translated.ToUtf8());
  // Z and z become the same name in lower case, and the later entry wins.
  EXPECT_EQ(AsText(jar.GetData(u"Z")), "z");
}

// The pack finds, at every density, the first of the names that GetAccessFilesList gives which it holds.
TEST_F(PackTest, ALookUpFindsTheBestVariantThatThePackHolds) {
  const String language = Language::GetFolder();
  const List<String> entries{u"i/a.png", u"i/drawable-hdpi/a.png", u"i/drawable-ldpi/" + language + u"/a.png",
                             u"i/drawable-hdpi/x/a.png", u"x/drawable-hdpi/a.png", u"i/" + language + u"/b.png",
                             u"i/drawable-xhdpi/b.png", u"drawable-mdpi/c.txt", u"c.txt",
                             u"i/j/drawable-mdpi/" + language + u"/d.png", u"I/DRAWABLE-HDPI/E.PNG", u"i/e.png",
                             u"drawable-hdpi/f.png"};
  const JarInflater jar(PackOfNames(entries));
  // GetFiles gives lower-case names in the order of the pack, so an index in held is also the
  // index in entries.
  List<String> held;
  for (const String& file : jar.GetFiles()) held.Add(file);
  for (const float density : {0.75f, 1.0f, 1.5f, 2.0f}) {
    SetDensity(density);
    for (const char16_t* text : {u"i/a.png", u"i/b.png", u"c.txt", u"i/j/d.png", u"i/E.png", u"e.png", u"f.png",
                               u"i/x/a.png", u"a.png", u"i/c.txt", u"missing.png"}) {
      const String name(text);
      const String key = name.ToLowerAscii();
      // AsText turns null data into this same text, so a missing entry needs no separate
      // comparison.
      std::string expected = "null";
      for (const String& candidate : AssetReader::GetAccessFilesList(key)) {
        if (held.Contains(candidate.ToLowerAscii())) {
          expected = entries[held.IndexOf(candidate.ToLowerAscii())].ToUtf8();
          break;
        }
      }
      SCOPED_TRACE(testing::Message() << name.ToUtf8() << " at " << density);
      EXPECT_EQ(AsText(jar.GetData(name)), expected);
      EXPECT_EQ(jar.Exist(name), expected != "null");
    }
  }
}

// A loose file is found, at every density, as the first of the names that GetAccessFilesList gives, in any of the
// spellings an asset may have, that is a file on the disc; the folders are listed once and not asked name by name.
TEST_F(PackTest, ALooseFileIsTheBestVariantOnTheDisc) {
  const std::string language = Language::GetFolder().ToUtf8();
  for (const std::string& file : std::initializer_list<std::string>{"i/a.png", "i/drawable-hdpi/a.png", "i/drawable-ldpi/" + language + "/a.png", "i/" + language + "/b.png",
        "i/drawable-xhdpi/b.png.bytes", "c.txt", "drawable-mdpi/c.txt", "i/e.png", "drawable-hdpi/f.png", "g"}) {
    assets_.Add(file, file);
  }
  // A folder that bears the name of a file must not be taken for one.
  std::filesystem::create_directories(assets_.Path() / "i/drawable-mdpi/h.png");
  const auto onDisc = [&](const String& candidate) -> std::string {
    for (const String& spelling : {candidate, candidate + u".bytes", candidate.ToLowerAscii()}) {
      if (std::filesystem::is_regular_file(assets_.Path() / spelling.ToUtf8())) return spelling.ToUtf8();
    }
    return "";
  };
  for (const float density : {0.75f, 1.0f, 1.5f, 2.0f}) {
    SetDensity(density);
    for (const char16_t* text :
         {u"i/a.png", u"i/b.png", u"c.txt", u"i/E.png", u"f.png", u"g.png", u"i/h.png", u"i/missing.png"}) {
      const String name(text);
      std::string expected = "null";
      for (const String& candidate : AssetReader::GetAccessFilesList(name)) {
        const std::string found = onDisc(candidate);
        // The name without its extension is tried for each candidate in turn, so a bare file in a
        // better folder beats a full name in a worse one. Within one candidate the full name wins.
        const std::string bare = onDisc(StringUtil::WithoutExtension(candidate));
        if (!found.empty() || !bare.empty()) {
          expected = found.empty() ? bare : found;
          break;
        }
      }
      SCOPED_TRACE(testing::Message() << name.ToUtf8() << " at " << density);
      EXPECT_EQ(AsText(AssetReader::GetData(name)), expected);
    }
  }
}

TEST_F(PackTest, AFolderServesLooseFilesBeforeItsOwnPack) {
  assets_.Add("text.dat", AsText(PackOfNames({u"config.txt", u"list.txt"})));
  assets_.Add("text/list.txt", "loose");
  const JarInflater folder(u"text");
  EXPECT_EQ(AsText(folder.GetData(u"list.INF")), "loose");
  EXPECT_EQ(AsText(folder.GetData(u"config.ini")), "config.txt");
  // GetData just found this name in the pack, but Exist answers false for it, so the two cannot
  // stand in for each other here.
  EXPECT_FALSE(folder.Exist(u"config.ini"));
  EXPECT_TRUE(folder.GetFiles().IsNull());
}

TEST_F(PackTest, AModulesEntriesYieldToLooseResources) {
  assets_.Add("lib/ui/b.png", "loose");
  // Both names end in ui.dat, but the match must begin after a dot; the first one would deliver
  // null data. The closing .bytes is ignored.
  const JarInflater::Module module = {{u"Game.xui.dat", nullptr}, {u"Game.ui.dat.bytes", SmallPack()}};
  EXPECT_EQ(AsText(JarInflater(module, u"ui.dat").GetData(u"b.png")), "loose");
  EXPECT_THROW(JarInflater(module, u"other.dat"), Exception);
}

TEST_F(PackTest, OnlyTopLevelArchivesAreUnscrambled) {
  for (const char* name : {"a.dat", "a.txt", "sub/a.dat"}) assets_.Add(name, "abc");
  // Applied to lower-case letters, 0x20 gives capitals: a is 0x61 and becomes 0x41, which makes it
  // visible which files were decoded.
  Encrypter::PushEncryptionKey(Bytes{0x20});
  AssetReader::SetSecurity(nullptr, true);
  // Runs however the test is left, since the flag and the key would otherwise affect later tests.
  const ScopeGuard restore([] {
    AssetReader::SetSecurity(nullptr, false);
    Encrypter::PopEncryptionKey();
  });
  EXPECT_EQ(AsText(AssetReader::GetData(u"a.dat")), "ABC");
  EXPECT_EQ(AsText(AssetReader::GetData(u"a.txt")), "abc");
  EXPECT_EQ(AsText(AssetReader::GetData(u"sub/a.dat")), "abc");
}

TEST_F(PackTest, AFileListAloneDecidesWhatExists) {
  assets_.Add("filelist", "sound.ogg\r\n\n");
  assets_.Add("unlisted.ogg", "");
  // The file is on the list but not on the disc and still exists for the reader, under another
  // extension or none.
  EXPECT_TRUE(AssetReader::Exist(u"sound.mld"));
  EXPECT_TRUE(AssetReader::Exist(u"sound"));
  EXPECT_FALSE(AssetReader::Exist(u"unlisted.ogg"));
}

TEST(ResourceLoader, RunsEveryTaskThenRetriesOnlyTheFailed) {
  String ran = u"";
  bool broken = true;
  const auto note = [&](const String& name) { ran += name; };
  ResourceLoader loader;
  for (const String& name : Array<String>{u"a", u"b", u"c"}) loader.Add(note, name);
  // The name b is already taken, so this task replaces the first b and keeps its place between a
  // and c.
  loader.Add(
      [&](const String&) {
        ran += u"B";
        if (std::exchange(broken, false)) throw IOException();
      },
      u"b");
  // The exception comes out after c has run, so one failure does not hold up the tasks behind it.
  EXPECT_THROW(loader.StartLoading(), IOException);
  // Two of three tasks are done, and 66.7 is cut to 66.
  EXPECT_EQ(loader.Progress(), 66);
  loader.StartLoading();
  EXPECT_EQ(ran, u"aBcB");
}

TEST_F(PackTest, TheLoaderFillsOnlyEmptyFields) {
  struct Owner : Object {
    Ref<ResourceManager> filled = New<ResourceManager>();
    Ref<ResourceManager> empty;
  };
  const Ref<Owner> owner = New<Owner>();
  const Ref<ResourceManager> before = owner->filled;
  ResourceLoader loader;
  // The field already has a value, so the task must leave it alone and 99 is not put in its place.
  loader.Add(&Owner::filled, 99, owner);
  EXPECT_THROW(loader.Add(&Owner::empty, 1), Exception);
  loader.StartLoading();
  EXPECT_TRUE(owner->filled == before);
  // Executed directly, without a loader, the task fills the empty field.
  LoadTask(ResourceLoader::GetField(owner.Get(), &Owner::empty), u"folder", owner).Execute();
  EXPECT_TRUE(owner->empty);
}

}  // namespace
}  // namespace velmo
