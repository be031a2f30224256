#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

#include "R/Ev.h"
#include "R/FormEditor.h"
#include "app/BootForm.h"
#include "framework/app/Canvas.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/Texture.h"
#include "framework/services/WindowPanels.h"
#include "framework/services/panels/MessagePanel.h"
#include "park/online/MyMigration.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/util/Format.h"
#include "platform/Files.h"
#include "platform/HeadlessWindow.h"
#include "platform/Platform.h"
#include "playtest/Player.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/online/LanguageForm.h"
#include "screens/online/LoginForm.h"
#include "screens/online/SpForm.h"
#include "screens/title/GameSettings.h"
#include "screens/title/SlotRecords.h"
#include "screens/title/SubFormGameStart.h"
#include "screens/title/SubFormMapLoadingSub.h"
#include "support/Overlap.h"
#include "support/ServiceThreads.h"
#include "support/StoredCarryOver.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubFormEx.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/Finger.h"
#include "ui/widgets/SettingBase.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr int kOpening = 20;
constexpr auto kPoll = std::chrono::milliseconds(1);

class TitleScreensTest : public testing::Test {
 protected:
  void OpenSlots() {
    player_.WaitForForm("Title");
    player_.Tap(u"Start");
    player_.WaitForForm("SaveSlot");
    player_.Frames(kOpening);
  }

  void Press(const std::string& key) {
    player_.Key(key);
    player_.Frames(kOpening);
  }

  // Puts bytes that are no park into the first slot.
  void StoreRubbish(const Bytes& park, const Bytes& backup) {
    player_.WaitForForm("Title");
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, park);
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1_BACKUP, backup);
    AppData::GetInstance().SetSaveDataExists(0, true);
    AppData::GetInstance().SaveSystem();
  }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};
};

TEST(GameStartTest, ClearsWhatASaveKilledMidwayLeftBehind) {
  const TempPlayerFolder folder;
  const std::filesystem::path leftover = folder.Path() / "rs/.unfinished-Ab12Cd";
  velmo::Files::WriteText(leftover, "half a park");
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.WaitForForm("Title");
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

// A player's folder on a small disk of its own, which can be made read-only; empty where the machine allows no mount.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& folder) : path_(folder.string()) {
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=8m") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  bool IsMounted() const { return mounted_; }
  bool MakeReadOnly() const { return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  // Fills what room is left with a file of its own.
  bool Fill() const {
    std::ofstream filler(std::filesystem::path(path_) / "filler", std::ios::binary);
    const std::vector<char> block(64 * 1024, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    return std::filesystem::exists(std::filesystem::path(path_) / "filler");
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

// What each file below the folder holds, the small disk's filler left out.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "filler")
      contents[entry.path().string()] = velmo::Files::ReadText(entry.path().string()).value_or("");
  }
  return contents;
}

struct RefusingDisk {
  const char* name;
  bool full;
  // Why the save failed, as the player is told.
  const char16_t* why;
  // The system save was damaged before the disk refused, so that the start falls back on its backup.
  bool systemSaveDamaged = false;
};

// The system save's record, with one byte of its body changed, as a failing disk leaves it.
void DamageSystemSave(const std::filesystem::path& folder) {
  const std::filesystem::path record = folder / "rs/0000";
  std::string bytes = velmo::Files::ReadText(record).value();
  bytes[bytes.size() / 2] ^= 0x10;
  velmo::Files::WriteText(record, bytes);
}

class RefusingDiskTest : public testing::TestWithParam<RefusingDisk> {};

// The saves of a folder that has become read-only, or of a disk that has filled up, still open; only a save is refused,
// with a message that says that the last save is kept and why, and the old one stays as it was. The fault was a notice
// that said only that the save failed, leaving the player to guess whether the park was lost and what to do. With a
// damaged system save the start takes its backup for the run, though it cannot write it back: the faults were a start
// that then gave up on the folder, and a Continue that read the damaged one again and failed.
TEST_P(RefusingDiskTest, OpensTheParkAndRefusesOnlyItsSaveSayingWhy) {
  const RefusingDisk& kind = GetParam();
  const TempPlayerFolder folder;
  const SmallDisk disk(folder.Path());
  if (!disk.IsMounted()) GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno) << ")";
  const Player::Options options{.launch = {.dataDir = folder.Path(), .language = "en"}};
  {
    Player player(options);
    player.NewPark();
    player.Save();
  }
  if (kind.systemSaveDamaged) DamageSystemSave(folder.Path());
  const auto saves = [&] { return FilesIn(folder.Path()); };
  const auto before = saves();
  if (kind.full) {
    ASSERT_TRUE(disk.Fill());
  } else {
    ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);
  }

  Player player(options);
  player.ContinuePark();
  const String refused = u"The park could not be saved.";
  player.WaitUntil("the save to be refused", [&] {
    if (player.Sees(u"Save")) player.Tap(u"Save");
    return player.Sees(refused);
  });
  EXPECT_TRUE(player.Sees(u"Your last save is safe.")) << player.Describe();
  EXPECT_TRUE(player.Sees(String(kind.why))) << player.Describe();
  EXPECT_EQ(saves(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, RefusingDiskTest,
    testing::Values(RefusingDisk{"ReadOnly", false, u"This folder can't be written to:"},
                    RefusingDisk{"Full", true, u"There's no room left"},
                    RefusingDisk{"ReadOnlyWithDamagedSystemSave", false, u"This folder can't be written to:", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A limit on the size of the files that the process may write, as `ulimit -f` sets, for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limited{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
    set_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  bool IsSet() const { return set_; }

 private:
  rlimit before_{};
  bool set_ = false;
};

// A game that may write no file as large as its park refuses the save, says that the last save is kept, and plays on:
// once the limit is lifted, the next save goes through. The fault was the system ending the game at the write that
// passed the limit, without a word, and the play since the last save went with it.
TEST(FileSizeLimitTest, RefusesTheSaveThatPassesTheLimitAndPlaysOn) {
  // Room for the settings and the system save, but not for a park.
  constexpr rlim_t kLessThanAPark = 64 * 1024;
  const TempPlayerFolder folder;
  const Player::Options options{.launch = {.dataDir = folder.Path(), .language = "en"}};
  {
    Player player(options);
    player.NewPark();
    player.Save();
  }
  Player player(options);
  player.ContinuePark();
  const auto before = FilesIn(folder.Path());
  {
    const FileSizeLimit limit(kLessThanAPark);
    ASSERT_TRUE(limit.IsSet()) << std::strerror(errno);
    const String refused = u"The park could not be saved.";
    player.WaitUntil("the save to be refused", [&] {
      if (player.Sees(u"Save")) player.Tap(u"Save");
      return player.Sees(refused);
    });
    EXPECT_TRUE(player.Sees(u"Your last save is safe.")) << player.Describe();
  }
  EXPECT_EQ(FilesIn(folder.Path()), before);
  player.Settle();
  player.Save();
  EXPECT_NE(FilesIn(folder.Path()), before);
  EXPECT_FALSE(player.HasFailed());
}

// An empty read-only folder stops the first start with a blocking error dialog, which a script cannot answer: the
// player gives up on it, even when it is told to keep going, instead of waiting for ever.
TEST(GameStartTest, APlayerGivesUpOnABlockingDialogThatItCannotAnswer) {
  const TempPlayerFolder folder;
  const SmallDisk disk(folder.Path());
  if (!disk.IsMounted()) GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno) << ")";
  ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}, .keepGoing = true});
  EXPECT_THROW(player.WaitForForm("Title"), GameEnded);
  EXPECT_TRUE(player.HasFailed());
}

// A player's folder that the start cannot use: an empty one that has become read-only, where no save can be made,
// one whose saves folder is a plain file, one that cannot be made since a file stands where a folder on its way must,
// or one that another game which is running uses. The dialog tells in the player's language why the game cannot go
// on, naming the folder and showing no raw error, and its one button ends the game; the player's files stay as they
// were. A second game on a folder in use used to start, and the two wrote over each other's saves; a folder that could
// not be made ended the game before its window opened, with a line on the terminal alone.
enum class Unusable { ReadOnly, SavesAFile, CannotBeMade, InUse };

struct UnusableFolder {
  const char* name;
  Unusable cause;
  const char* language;
  std::vector<std::string> said;
};

class UnusableFolderTest : public testing::TestWithParam<UnusableFolder> {};

// The bytes of every file of the folder but the mark of the game that holds it.
std::map<std::string, std::optional<std::string>> FilesOf(const std::filesystem::path& folder) {
  std::map<std::string, std::optional<std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != ".in-use") {
      files[entry.path().string()] = velmo::Files::ReadText(entry.path());
    }
  }
  return files;
}

TEST_P(UnusableFolderTest, SaysWhyInWordsAndEndsFromItsDialog) {
  constexpr int kFramesToAnswer = 30, kFramesToEnd = 300;
  constexpr std::string_view kNotes = "a file of the player's own";
  const UnusableFolder& kind = GetParam();
  const TempPlayerFolder folder;
  const std::filesystem::path inTheWay = folder.Path() / "notes";
  const std::filesystem::path dataDir = kind.cause == Unusable::CannotBeMade ? inTheWay / "saves" : folder.Path();
  const std::filesystem::path records = folder.Path() / "rs";
  std::optional<SmallDisk> disk;
  int otherGame = -1;
  const ScopeGuard letGo([&] {
    if (otherGame >= 0) ::close(otherGame);
  });
  switch (kind.cause) {
    case Unusable::ReadOnly:
      disk.emplace(folder.Path());
      if (!disk->IsMounted()) GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno) << ")";
      ASSERT_TRUE(disk->MakeReadOnly()) << std::strerror(errno);
      break;
    case Unusable::SavesAFile:
      velmo::Files::WriteText(records, kNotes);
      break;
    case Unusable::CannotBeMade:
      velmo::Files::WriteText(inTheWay, kNotes);
      break;
    case Unusable::InUse: {
      {
        Player player({.launch = {.dataDir = folder.Path(), .language = kind.language}});
        player.NewPark();
        player.Save();
      }
      // What a running game holds while it runs.
      otherGame = ::open((folder.Path() / ".in-use").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_EQ(::flock(otherGame, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
      break;
    }
  }
  const auto before = FilesOf(folder.Path());
  std::u16string title, message;
  int shownFrames = 0;
  // The dialog comes up within the start, so the hook is there from the first frame.
  const auto answer = [&] {
    const auto* dialog = dynamic_cast<const velmo::MessagePanel*>(velmo::WindowPanels::GetInstance().Top());
    if (dialog || shownFrames > 0) ++shownFrames;
    if (shownFrames > kFramesToEnd) return velmo::Platform::Current().RequestQuit();
    if (!dialog || shownFrames != kFramesToAnswer) return;
    title = dialog->Title();
    message = dialog->Message();
    const auto [x, y] = dialog->ButtonCenter(0);
    static_cast<velmo::HeadlessWindow&>(velmo::Window::Current()).Click(x, y);
  };
  const auto start = [&] {
    Player player({.launch = {.dataDir = dataDir, .language = kind.language}, .keepGoing = true, .frameHook = answer});
    player.WaitForForm("Title");
  };
  EXPECT_THROW(start(), GameEnded);
  EXPECT_EQ(String(title), kind.language == std::string("en") ? String(u"Error") : String(u"ｴﾗｰ"));
  const std::string told = String(message).ToUtf8();
  for (const std::string& said : kind.said) EXPECT_NE(told.find(said), std::string::npos) << told;
  EXPECT_NE(told.find((kind.cause == Unusable::SavesAFile ? records : dataDir).string()), std::string::npos) << told;
  for (const char* raw : {"ermission", "cannot", "rror", "xception", "preferences", "irectory"}) {
    EXPECT_EQ(told.find(raw), std::string::npos) << told;
  }
  EXPECT_LE(shownFrames, kFramesToEnd) << "the game went on after the dialog was answered";
  if (kind.cause == Unusable::InUse) {
    EXPECT_EQ(FilesOf(folder.Path()), before) << "a file of the other game's was written";
  } else if (kind.cause == Unusable::SavesAFile || kind.cause == Unusable::CannotBeMade) {
    const std::filesystem::path notes = kind.cause == Unusable::SavesAFile ? records : inTheWay;
    EXPECT_EQ(velmo::Files::ReadText(notes), std::string(kNotes)) << "the file was written over";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableFolderTest,
    testing::Values(
        UnusableFolder{
            "ReadOnlyEnglish", Unusable::ReadOnly, "en", {"saves folder can't be used", "can't be written to"}},
        UnusableFolder{"ReadOnlyJapanese", Unusable::ReadOnly, "ja", {"セーブフォルダを使えない", "書き込めません"}},
        UnusableFolder{"SavesAFileEnglish",
                       Unusable::SavesAFile,
                       "en",
                       {"saves folder can't be used", "No park has been changed", "start the game again"}},
        UnusableFolder{"SavesAFileJapanese",
                       Unusable::SavesAFile,
                       "ja",
                       {"セーブフォルダを使えない", "パークのデータはそのまま", "起動し直してください"}},
        UnusableFolder{"CannotBeMadeEnglish",
                       Unusable::CannotBeMade,
                       "en",
                       {"saves folder can't be used", "No park has been changed", "start the game again"}},
        UnusableFolder{"CannotBeMadeJapanese",
                       Unusable::CannotBeMade,
                       "ja",
                       {"セーブフォルダを使えない", "パークのデータはそのまま", "起動し直してください"}},
        UnusableFolder{
            "InUseEnglish",
            Unusable::InUse,
            "en",
            {"Another game that is running uses this saves folder", "Close that one, then start the game again"}},
        UnusableFolder{"InUseJapanese",
                       Unusable::InUse,
                       "ja",
                       {"もう一つ起動しているゲームが使っています", "起動し直してください"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings that cannot be written, with a folder in the file's place or on a full disk, stop nothing: the game tells once
// in the player's language that they could not be saved, keeps them for the run, and plays on. The fault was an error
// that ended every start.
struct UnkeptSettings {
  const char* name;
  const char* language;
  bool fullDisk;
  const char16_t* said;
  const char16_t* answer;
};

class UnkeptSettingsTest : public testing::TestWithParam<UnkeptSettings> {};

TEST_P(UnkeptSettingsTest, TellsOnceAndKeepsThemForTheRun) {
  const UnkeptSettings& kind = GetParam();
  const TempPlayerFolder folder;
  const Player::Options options{.launch = {.dataDir = folder.Path(), .language = kind.language}};
  std::optional<SmallDisk> disk;
  if (kind.fullDisk) {
    disk.emplace(folder.Path());
    if (!disk->IsMounted()) GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno) << ")";
    {
      Player player(options);
      player.NewPark();
      player.Save();
    }
    std::ofstream filler(folder.Path() / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  } else {
    std::filesystem::create_directory(folder.Path() / "preferences");
  }

  Player player(options);
  velmo::PlayerPrefs::SetInt(u"unkept", 7);
  velmo::PlayerPrefs::Save();
  const String said(kind.said);
  player.WaitUntil("the notice", [&] { return player.Sees(said); });
  player.Tap(String(kind.answer));
  player.WaitUntil("the notice to close", [&] { return !player.Sees(said); });
  velmo::PlayerPrefs::Save();
  EXPECT_EQ(velmo::PlayerPrefs::GetInt(u"unkept"), 7);
  if (kind.fullDisk) {
    player.ContinuePark();
  } else {
    player.NewPark();
    player.Save();
  }
  player.Frames(60);
  EXPECT_FALSE(player.Sees(said)) << "told again";
  EXPECT_FALSE(player.HasFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnkeptSettingsTest,
    testing::Values(UnkeptSettings{"AFolderInItsPlace", "en", false, u"settings could not be saved", u"OK"},
                    UnkeptSettings{"AFolderInItsPlaceJapanese", "ja", false, u"設定を保存できませんでした", u"了解"},
                    UnkeptSettings{"AFullDisk", "en", true, u"settings could not be saved", u"OK"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged settings file of the player's is left out and the game starts on its own: its error dialog names the file
// and the line, in the player's language, and once it is answered the start goes on to the title.
class DamagedSettingsTest : public testing::TestWithParam<const char*> {};

TEST_P(DamagedSettingsTest, StartsOnTheGamesOwnAndSaysWhichFileAndLine) {
  constexpr int kFramesToAnswer = 10;
  const bool english = GetParam() == std::string("en");
  const TempPlayerFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.toml";
  velmo::Files::WriteText(file, "[hosts]\nservice = ''\n\n[hosts]\nservice = 'x'\n");
  std::vector<std::pair<std::u16string, std::u16string>> shown;
  int dialogFrames = 0;
  const auto answer = [&] {
    const auto* dialog = dynamic_cast<const velmo::MessagePanel*>(velmo::WindowPanels::GetInstance().Top());
    dialogFrames = dialog ? dialogFrames + 1 : 0;
    if (dialogFrames != kFramesToAnswer) return;
    shown.emplace_back(dialog->Title(), dialog->Message());
    const auto [x, y] = dialog->ButtonCenter(0);
    static_cast<velmo::HeadlessWindow&>(velmo::Window::Current()).Click(x, y);
  };
  Player player({.launch = {.dataDir = folder.Path(), .language = GetParam()}, .frameHook = answer});
  player.WaitForForm("Title");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(String(shown[0].first), english ? String(u"Error") : String(u"ｴﾗｰ"));
  const std::string told = String(shown[0].second).ToUtf8();
  EXPECT_NE(told.find(english ? "Line 4 of the settings file" : "の4行目に誤りがある"), std::string::npos) << told;
  EXPECT_NE(told.find(file.string()), std::string::npos) << told;
  EXPECT_FALSE(player.HasFailed());
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedSettingsTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

// A slot's line reads in the language of the game that shows it, whichever saved the park, and the slot's menu stands
// outside the window, in either language and either way up: the window's frame, the line that asks for a slot and the
// slot's money all stay in sight while it is open. In a window too small for that the menu hangs over the window's foot
// in place of the line, and still leaves the money in sight and ends clear of the Back key's plate in the corner.
TEST(SlotLineTest, ReadsInTheLanguageShownAndTheMenuLeavesTheWindowWhole) {
  const TempPlayerFolder folder;
  {
    Player english({.launch = {.dataDir = folder.Path(), .language = "en"}});
    english.NewPark();
    english.Save();
  }
  const std::map<std::string, std::regex> lines{{"en", std::regex("^Y1 Spring \\d+:\\d\\d$")},
                                                {"ja", std::regex("^1年春 \\d+:\\d\\d$")}};
  for (const auto& [language, line] : lines) {
    for (const auto& [size, roomOutside] : {std::pair{PixelSize{1280, 800}, true}, {PixelSize{500, 800}, true},
                                            {PixelSize{1024, 600}, true}, {PixelSize{640, 400}, true},
                                            {PixelSize{240, 265}, false}}) {
      const std::string what = language + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
      Player player({.launch = {.dataDir = folder.Path(), .language = language}, .size = size});
      player.WaitForForm("Title");
      player.Tap(LT(u"スタート"));
      player.WaitForForm("SaveSlot");
      player.Frames(kOpening);
      EXPECT_TRUE(std::ranges::any_of(player.Texts(),
                                      [&](const auto& drawn) { return std::regex_match(drawn.text.ToUtf8(), line); }))
          << what << " shows " << player.Describe();

      player.Key("enter");
      player.Frames(kOpening);
      const String asksForASlot = LT(u"データを選択してください");
      const String money = YEN(LT(u"円"), AppData::GetInstance().GetSaveDataMoney(0));
      const String window = R::FormEditor::ImgWindowBase()->GetFullName();
      const std::vector<String> buttonFaces{R::FormEditor::ImgTemplateSaveSlotButton()->GetFullName(),
                                            R::FormEditor::ImgTemplateSaveSlotButtonSelect()->GetFullName()};
      // Both the window and the menu are drawn in nine pieces each.
      std::optional<RectangleF> frame, menu;
      std::vector<RectangleF> texts;
      const auto include = [](std::optional<RectangleF>& whole, const RectangleF& piece) {
        whole = whole ? RectangleF{std::min(whole->left, piece.left), std::min(whole->top, piece.top),
                                   std::max(whole->right, piece.right), std::max(whole->bottom, piece.bottom)}
                      : piece;
      };
      velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
        if (drawn.kind == velmo::DrawnBox::Kind::Text && (drawn.name == asksForASlot || drawn.name == money))
          texts.push_back(drawn.box);
        if (drawn.kind != velmo::DrawnBox::Kind::Picture) return;
        if (std::ranges::find(buttonFaces, drawn.name) != buttonFaces.end()) include(menu, drawn.box);
        if (drawn.name == window) include(frame, drawn.box);
      };
      const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
      player.Frames(1);
      velmo::drawnBoxObserver = nullptr;

      ASSERT_TRUE(frame && menu) << what;
      EXPECT_GE(texts.size(), roomOutside ? 2u : 1u)
          << what << ": the line that asks for a slot and the money show with the menu";
      if (roomOutside) {
        EXPECT_FALSE(Overlap(*menu, *frame)) << what << ": the menu lies on the window";
      }
      for (const RectangleF& text : texts) EXPECT_FALSE(Overlap(*menu, text)) << what;
      EXPECT_TRUE(menu->left >= 0 && menu->right <= static_cast<float>(size.width) &&
                  menu->bottom <= static_cast<float>(size.height))
          << what << ": the menu runs off the screen";
      if (roomOutside) continue;
      // The part of the screen that the corner keys cover, which holds the Back key's plate.
      GameView& view = GameView::GetInstance();
      const float perUnit = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
      const RectangleF backKey{static_cast<float>(view.GetGameWidth() - view.GetSideSoftKeyReach()) * perUnit,
                               static_cast<float>(view.GetGameHeight() - view.GetSideSoftHeight()) * perUnit,
                               static_cast<float>(size.width), static_cast<float>(size.height)};
      EXPECT_FALSE(Overlap(*menu, backKey)) << what << ": the menu reaches into the Back key's corner at " << backKey.left
                                            << ", " << backKey.top;
    }
  }
}


// What one frame draws of the pointing hand and of what it must keep off: the focus frame's pieces, the window's frame,
// the slot menu's buttons and every text. The hand counts by the pixels that it shows.
struct HandAndNeighbours {
  std::optional<RectangleF> hand;
  std::vector<RectangleF> focusFrame, window, buttons, texts;

  void Watch(const velmo::DrawnBox& drawn) {
    static const String finger = R::FormEditor::ImgFinger()->GetFullName();
    static const String frame = R::FormEditor::ImgEffectKeySelect()->GetFullName();
    static const String windowBase = R::FormEditor::ImgWindowBase()->GetFullName();
    static const std::vector<String> faces{R::FormEditor::ImgTemplateSaveSlotButton()->GetFullName(),
                                           R::FormEditor::ImgTemplateSaveSlotButtonSelect()->GetFullName()};
    if (drawn.kind == velmo::DrawnBox::Kind::Text) texts.push_back(drawn.box);
    if (drawn.kind != velmo::DrawnBox::Kind::Picture) return;
    if (drawn.name == finger) hand = ShownBox(drawn).value_or(drawn.box);
    if (drawn.name == frame) focusFrame.push_back(ShownBox(drawn).value_or(drawn.box));
    if (drawn.name == windowBase) window.push_back(ShownBox(drawn).value_or(drawn.box));
    if (std::ranges::find(faces, drawn.name) != faces.end()) buttons.push_back(drawn.box);
  }
};

// The pointing hand points at the title's button, at a save slot and at the slot menu's buttons from beside them, and
// all through its bob keeps a gap from what it points at, from the focus frame round it, from the window's frame and
// from every text, either way up and in either language. Where a slot's window leaves no room beside it on the screen
// the slot shows its focus by its frame alone; a button in the menu is always pointed at.
TEST(PointingHandTest, StandsClearOfTheButtonItsFrameAndTheWindowAllThroughItsBob) {
  constexpr int kBobFrames = Finger::FRAME_NUM + 1;
  const TempPlayerFolder folder;
  {
    Player english({.launch = {.dataDir = folder.Path(), .language = "en"}});
    english.NewPark();
    english.Save();
  }
  struct Case {
    PixelSize size;
    bool slotHasRoomBeside;
  };
  for (const std::string language : {"en", "ja"}) {
    for (const auto& [size, slotHasRoomBeside] : {Case{{1280, 800}, true}, Case{{720, 1280}, false},
                                                  Case{{640, 400}, true}, Case{{1024, 600}, true}}) {
      const std::string what = language + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
      Player player({.launch = {.dataDir = folder.Path(), .language = language}, .size = size});
      const auto watch = [&](const std::string& where, bool mustPoint, bool keepsOffWindow) {
        int pointed = 0;
        for (int frame = 0; frame < kBobFrames; ++frame) {
          HandAndNeighbours drawn;
          velmo::drawnBoxObserver = [&](const velmo::DrawnBox& box) { drawn.Watch(box); };
          const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
          player.Frames(1);
          if (!drawn.hand) continue;
          ++pointed;
          const std::string at = what + ", " + where + ", frame " + std::to_string(frame);
          for (const RectangleF& piece : drawn.focusFrame) EXPECT_GT(Apart(*drawn.hand, piece), 0) << at << ": frame";
          for (const RectangleF& button : drawn.buttons) EXPECT_GT(Apart(*drawn.hand, button), 0) << at << ": button";
          for (const RectangleF& text : drawn.texts) EXPECT_FALSE(Overlap(*drawn.hand, text)) << at << ": text";
          if (!keepsOffWindow) continue;
          for (const RectangleF& piece : drawn.window) EXPECT_FALSE(Overlap(*drawn.hand, piece)) << at << ": window";
        }
        EXPECT_EQ(pointed, mustPoint ? kBobFrames : 0)
            << what << ", " << where << (mustPoint ? ": the hand is not drawn" : ": the hand has no room to be drawn");
      };

      player.WaitForForm("Title");
      player.Frames(kOpening);
      player.Key("down");
      watch("the title's button", true, false);

      player.Tap(LT(u"スタート"));
      player.WaitForForm("SaveSlot");
      player.Frames(kOpening);
      player.Key("down");
      watch("the slot", slotHasRoomBeside, true);

      player.Key("enter");
      player.Frames(kOpening);
      // A menu with no room outside the window hangs over its foot, and the hand with it.
      watch("the slot menu", true, false);
    }
  }
}

// The game's own tables damaged: the start says that the game could not be loaded, and once that is answered the run
// ends; a player who holds # as it comes up is taken to the support screen instead, which keeps the failure.
class DamagedTablesTest : public testing::TestWithParam<bool> {};

TEST_P(DamagedTablesTest, SaysSoAndEndsOrHandsTheFailureToSupport) {
  constexpr int kFramesToAnswer = 10, kFramesToEnd = 300;
  const bool holdsPound = GetParam();
  const TempPlayerFolder folder;
  const std::filesystem::path shipped = velmo::Files::AssetFolder();
  const velmo::TempAssetFolder assets;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "xls.dat")
      std::filesystem::create_symlink(entry.path(), assets.Path() / entry.path().filename());
  }
  assets.Add("xls.dat", "these are not the tables");

  std::u16string message;
  int shownFrames = 0, framesAfter = 0;
  const auto answer = [&] {
    // From the first frame on, so that # is down before the start has failed.
    if (holdsPound && velmo::Canvas::TryGetInstance()) velmo::Canvas::GetInstance().KeyDown(Canvas::KEY_POUND, false);
    const auto* dialog = dynamic_cast<const velmo::MessagePanel*>(velmo::WindowPanels::GetInstance().Top());
    if (!message.empty() && ++framesAfter > kFramesToEnd) return velmo::Platform::Current().RequestQuit();
    shownFrames = dialog ? shownFrames + 1 : 0;
    if (shownFrames != kFramesToAnswer) return;
    message = dialog->Message();
    const auto [x, y] = dialog->ButtonCenter(0);
    static_cast<velmo::HeadlessWindow&>(velmo::Window::Current()).Click(x, y);
  };
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}, .keepGoing = true, .frameHook = answer});
  if (holdsPound) {
    player.WaitForForm("SpForm");
    // Support for a start that failed, not a crash report: it offers the error and the inquiry code.
    const Ref<SpForm> support = As<SpForm>(FormManager::GetInstance().GetTopForm());
    ASSERT_TRUE(support);
    EXPECT_FALSE(support->crashReport_);
    std::vector<int> rows;
    for (const Array<String>& row : support->commands_) rows.push_back(std::stoi(row[0].ToUtf8()));
    EXPECT_EQ(rows, (std::vector<int>{SpForm::kSendSystem, SpForm::kShowError, SpForm::kInquiryCode}));
  } else {
    EXPECT_THROW(player.WaitForForm("SpForm"), GameEnded);
  }
  EXPECT_FALSE(message.empty()) << "the failure is shown";
  EXPECT_TRUE(player.HasFailed()) << "the failure is reported";
}

INSTANTIATE_TEST_SUITE_P(Pound, DamagedTablesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Held" : "NotHeld"; });

// The start decodes no page. A park continued in winter draws winter's in its first frame: they come back on helpers
// while the loading screen is up, and no frame from then on stands still to decode them. (The save-slot list, which
// draws from two pages of every time, decodes those as it opens.)
TEST(ContinuedParkTest, FindsThePagesOfItsSeasonReadyAtItsFirstFrame) {
  constexpr int kFirstFrames = 30;
  constexpr int kMorning = 10;
  const TempPlayerFolder folder;
  const Player::Options options{.launch = {.dataDir = folder.Path(), .language = "en"}};
  {
    Player player(options);
    player.NewPark();
    player.Calendar(0, AppData::SEASON_WINTER);
    player.Until(kMorning);
    player.Save();
  }
  // As in a process of its own, whose clock nobody has told yet.
  ImageAtlasManager::GetInstance().SetClock(AtlasPageTimes::Never(), AtlasPageTimes::Never());
  Player player(options);
  const int64_t decoded = velmo::Texture::RedecodeCount();
  std::optional<int64_t> decodedInPlace;
  player.SetFrameHook([&] {
    if (!decodedInPlace && player.TopFormName() == "SubFormMapLoadingSub")
      decodedInPlace = velmo::Texture::RedecodeInPlaceCount();
  });
  player.ContinuePark();
  player.Frames(kFirstFrames);
  EXPECT_GT(velmo::Texture::RedecodeCount(), decoded) << "nothing was left for the park to decode";
  ASSERT_TRUE(decodedInPlace);
  EXPECT_EQ(velmo::Texture::RedecodeInPlaceCount(), *decodedInPlace);
  EXPECT_FALSE(player.HasFailed());
}

// The ready-made pages whose pixels are held, in memory or on the GPU.
int HeldPages() {
  const ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  int held = 0;
  for (int id = 0; id < atlases.GetAtlasCount(); ++id) {
    const ImageAtlas* atlas = atlases.GetAtlas(id);
    const velmo::Texture* page = atlas && atlas->GetImage() ? atlas->GetImage()->GetImage() : nullptr;
    if (page && (page->HoldsPixels() || page->IsOnGpu() || page->IsDecodingAhead())) ++held;
  }
  return held;
}

// Neither the boot screen nor the title draws from a page, so the title holds none. The screens on the way to a park
// bring them back, and the park's first frames find theirs ready.
TEST(NewParkTest, TheTitleHoldsNoPageAndTheParkFindsItsPagesReady) {
  const TempPlayerFolder folder;
  ImageAtlasManager::GetInstance().SetClock(AtlasPageTimes::Never(), AtlasPageTimes::Never());
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.WaitForForm("Title");
  player.Frames(kOpening);
  EXPECT_EQ(HeldPages(), 0);
  player.NewPark();
  const int64_t decodedInPlace = velmo::Texture::RedecodeInPlaceCount();
  player.Frames(kOpening);
  EXPECT_EQ(velmo::Texture::RedecodeInPlaceCount(), decodedInPlace);
  EXPECT_GT(HeldPages(), 0);
  EXPECT_FALSE(player.HasFailed());
}

// On a portrait window the device's toast, such as the one that says a link cannot open here, stands above the row of
// the soft keys, where the title shows its version; it used to hide the version and the keys' tops.
TEST_F(TitleScreensTest, APortraitToastStandsAboveTheKeysAndTheVersion) {
  constexpr PixelSize kPortrait{800, 1280};
  constexpr float kVersionHalfHeight = 5;  // its font's, in the game's units
  player_.Resize(kPortrait);
  player_.WaitForForm("Title");
  player_.Frames(kOpening);
  WindowPanels& panels = WindowPanels::GetInstance();
  panels.ShowToast(u"This link is not available in this version", 0);
  player_.Frames(1);
  const std::optional<GpuRect> toast = panels.ToastArea();
  ASSERT_TRUE(toast);
  GameView& view = GameView::GetInstance();
  const float scale = static_cast<float>(kPortrait.width) / static_cast<float>(view.GetGameWidth());
  const float keysTop = static_cast<float>(kPortrait.height) - static_cast<float>(view.GetSideSoftHeight()) * scale;
  ASSERT_GT(view.GetSideSoftHeight(), 0);
  EXPECT_LE(static_cast<float>(toast->y + toast->height), keysTop);
  const auto& texts = player_.Texts();
  const auto version = std::ranges::find_if(texts, [](const auto& drawn) { return drawn.text.StartsWith(u"ver "); });
  ASSERT_NE(version, texts.end());
  EXPECT_LE(toast->y + toast->height, version->y - kVersionHalfHeight * scale);
  panels.CloseAll();
}

// Lying on its side, the title keeps its Start button and its version clear of the toast too.
TEST_F(TitleScreensTest, ALandscapeToastLeavesStartAndTheVersionClear) {
  constexpr float kStartHalfWidth = 45, kStartHalfHeight = 12, kVersionHalfHeight = 5;  // in the game's units
  player_.WaitForForm("Title");
  WindowPanels& panels = WindowPanels::GetInstance();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1000, 700}, PixelSize{800, 600}}) {
    player_.Resize(size);
    player_.Frames(kOpening);
    panels.ShowToast(u"This link is not available in this version", 0);
    player_.Frames(1);
    const std::optional<GpuRect> toast = panels.ToastArea();
    ASSERT_TRUE(toast) << size.width;
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const RectangleF area{static_cast<float>(toast->x), static_cast<float>(toast->y),
                          static_cast<float>(toast->x + toast->width), static_cast<float>(toast->y + toast->height)};
    const auto& texts = player_.Texts();
    const auto start = std::ranges::find_if(texts, [](const auto& drawn) { return drawn.text == u"Start"; });
    const auto version = std::ranges::find_if(texts, [](const auto& drawn) { return drawn.text.StartsWith(u"ver "); });
    ASSERT_NE(start, texts.end()) << size.width;
    ASSERT_NE(version, texts.end()) << size.width;
    const RectangleF button{start->x - kStartHalfWidth * scale, start->y - kStartHalfHeight * scale,
                            start->x + kStartHalfWidth * scale, start->y + kStartHalfHeight * scale};
    EXPECT_FALSE(Overlap(area, button)) << size.width << ": the toast's foot at " << area.bottom << ", Start at "
                                        << button.top << "-" << button.bottom;
    EXPECT_LE(area.bottom, version->y - kVersionHalfHeight * scale) << size.width;
    panels.CloseAll();
  }
}

// A pad's L held for four seconds on the title brings up the support screen over it; let go sooner, the count starts
// again.
TEST_F(TitleScreensTest, APadsLHeldForFourSecondsOpensSupport) {
  constexpr int kThreeSeconds = 3 * FormManager::kFramesPerSecond;
  auto& window = static_cast<velmo::HeadlessWindow&>(velmo::Window::Current());
  player_.WaitForForm("Title");
  player_.Frames(kOpening);
  window.Press(velmo::KeyCode::PadButton4);
  player_.Frames(kThreeSeconds);
  window.Release(velmo::KeyCode::PadButton4);
  player_.Frames(kOpening);
  window.Press(velmo::KeyCode::PadButton4);
  player_.Frames(kThreeSeconds);
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");

  player_.WaitForForm("SpForm");
  window.Release(velmo::KeyCode::PadButton4);
  player_.Frames(kOpening);
  EXPECT_EQ(player_.TopFormName(), "SpForm");
  EXPECT_FALSE(player_.HasFailed());
}

TEST_F(TitleScreensTest, PagesWrapAndBackClosesTheMenuBeforeTheList) {
  StoreRubbish({1}, {1});
  OpenSlots();
  Press("left");
  EXPECT_TRUE(player_.Sees(u"3/3"));
  EXPECT_TRUE(player_.Sees(u"Empty slot"));

  Press("right");
  Press("enter");
  EXPECT_TRUE(player_.Sees(u"Delete"));
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "SaveSlotSub");
  EXPECT_FALSE(player_.Sees(u"Delete"));
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

TEST_F(TitleScreensTest, ASlotIsDeletedOnlyAfterYes) {
  StoreRubbish({1}, {2});
  OpenSlots();
  Press("enter");
  for (const bool yes : {false, true}) {
    player_.Tap(u"Delete");
    player_.WaitForForm("Dialog");
    player_.Frames(kOpening);
    player_.Tap(yes ? LT(u"はい") : LT(u"いいえ"));
    player_.Frames(kOpening);
    EXPECT_EQ(AppData::GetInstance().SaveDataExists(0), !yes);
  }
  EXPECT_TRUE(player_.Sees(u"Empty slot"));
}

TEST_F(TitleScreensTest, ADamagedParkOffersItsBackupOnce) {
  // A backup that reads as a park save, but holds none that loads.
  const Bytes backup = AppData::MakeParkSave()->ToByteArray();
  StoreRubbish({1, 2, 3}, backup);
  OpenSlots();
  Press("enter");
  Press("enter");
  player_.WaitForForm("Dialog");
  player_.Frames(kOpening);
  player_.Tap(LT(u"はい"));
  player_.WaitUntil("the second failure", [&] { return player_.Sees(u"Sorry, neither this park"); });

  EXPECT_TRUE(SlotRecords(0).ReadPark().SequenceEqual(backup));
  EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1_BACKUP).SequenceEqual({1, 2, 3}));
  EXPECT_FALSE(AppData::GetInstance().save_);
}

TEST_F(TitleScreensTest, ABackupThatIsTheSameOrEmptyCostsNoData) {
  StoreRubbish({1, 2}, {1, 2});
  EXPECT_FALSE(SlotRecords(0).HasOtherBackup());

  StoreRubbish({1, 2}, Bytes::Empty());
  SlotRecords(0).RestoreBackup();
  EXPECT_TRUE(SlotRecords(0).ReadPark().SequenceEqual({1, 2}));
}

// The carry-over of a finished park, as an older or damaged save may hold it: rows that today's tables lack, and an end
// cut off in the last list. Asked to carry it over, the slot screen still begins the new park, with what was whole.
TEST_F(TitleScreensTest, ANewParkBeginsFromAnOddAndDamagedCarryOver) {
  player_.WaitForForm("Title");
  AppData& park = AppData::GetInstance();
  S::System().bins[SYSSAVEB_TAKE] =
      StoredCarryOver{StoredCarryOver::IdsNoTableHas(), StoredCarryOver::kIntoTheShop}.Write();
  park.SaveSystem();
  player_.NewPark();
  ASSERT_TRUE(park.save_ && park.world_);
  EXPECT_TRUE(Data::Facility.begin()->HasBonusFlag(FacilityBonusFlags::BuildCostFree));
  EXPECT_EQ(Data::Goods.begin()->Level(), StoredCarryOver::kGoodsLevel);
  EXPECT_EQ(Data::Mascot.begin()->Level, StoredCarryOver::kMascotLevel);
  EXPECT_TRUE(park.TakeDataExists());
}

TEST_F(TitleScreensTest, TheLoadingScreenReportsHowTheLoadEnded) {
  const std::pair<std::function<bool()>, int> cases[] = {
      {[] { return true; }, SubFormMapLoadingSub::kLoaded},
      {[] { return false; }, SubFormMapLoadingSub::kFailed},
      {[]() -> bool { throw InvalidOperationException(u"broken"); }, SubFormMapLoadingSub::kFailed},
  };
  for (const auto& [load, expected] : cases) {
    player_.WaitForForm("Title");
    std::optional<int> result;
    AppData::GetInstance().Push(New<SubFormMapLoadingSub>(load), [&](int value) { result = value; });
    player_.WaitUntil("the load", [&] { return result.has_value(); });
    EXPECT_EQ(result, expected);
  }
}

// Tells on which thread it was destroyed.
struct Witness : Object {
  explicit Witness(std::atomic<std::thread::id>& diedOn) : diedOn(diedOn) {}
  ~Witness() override { diedOn = std::this_thread::get_id(); }
  std::atomic<std::thread::id>& diedOn;
};

// Closed from outside while it loads, as by quitting, the loading screen lets its load run on while the frames go on;
// then it goes, with what its load held, on the main thread, though the worker held it last.
TEST_F(TitleScreensTest, ALoadingScreenClosedMidwayLetsItsLoadEndAndDiesOnTheMainThread) {
  // Past it the load ends by itself, so that a screen that waited for it fails the test instead of hanging it.
  constexpr auto kHoldLimit = std::chrono::seconds(3);
  player_.WaitForForm("Title");
  std::atomic<bool> loading = false, released = false, loaded = false;
  std::atomic<std::thread::id> heldDiedOn;
  WeakRef<SubFormMapLoadingSub> screen;
  {
    const auto made = New<SubFormMapLoadingSub>([&, held = New<Witness>(heldDiedOn)] {
      loading = true;
      const auto giveUp = std::chrono::steady_clock::now() + kHoldLimit;
      while (!released && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(kPoll);
      loaded = true;
      return true;
    });
    screen = made;
    FormManager::GetInstance().Push(made);
  }
  // The frames go on beside the load, as they do for a player; WaitUntil would wait for the loader instead.
  player_.AwaitWork("the load to start", [&] { return loading.load(); });
  FormManager::GetInstance().Pop(screen.Lock());
  player_.Frames(kOpening);
  EXPECT_FALSE(FormManager::GetInstance().Forms().Contains(screen.Lock()));
  EXPECT_FALSE(loaded) << "the screen waited for its load as it closed";

  released = true;
  player_.AwaitWork("the screen to go", [&] { return heldDiedOn.load() != std::thread::id(); });
  EXPECT_TRUE(loaded);
  EXPECT_EQ(heldDiedOn.load(), std::this_thread::get_id());
  EXPECT_FALSE(screen);
}

// The worker that makes or loads a park sets its camera up from the view, which the main thread lays out as it draws:
// it gets the size from the main thread, between frames.
TEST_F(TitleScreensTest, AWorkerAsksTheMainThreadForTheViewsSize) {
  player_.WaitForForm("Title");
  std::atomic<bool> answered = false;
  Size onWorker;
  std::thread worker([&] {
    onWorker = ParkHost::Current().ParkViewSize();
    answered = true;
  });
  EXPECT_TRUE(WorkerWaitsForTheMainThread());
  EXPECT_FALSE(answered);

  player_.AwaitWork("the answer", [&] { return answered.load(); });
  worker.join();
  EXPECT_EQ(onWorker, ParkHost::Current().ParkViewSize());
  EXPECT_GT(onWorker.Width, 0);
}

TEST_F(TitleScreensTest, SettingsAreStoredInTheirOwnSenseAndFastPlayStaysLocked) {
  player_.WaitForForm("Title");
  AppData::GetInstance().NewGame(0, u"Park");
  player_.Open(u"SettingList");
  player_.Frames(kOpening);
  const auto tap = [&](const String& text) {
    player_.Tap(text);
    player_.Frames(kOpening);
  };

  tap(u"Fast");
  Press("left");
  EXPECT_EQ(S::Int(SYSSAVEI_GAME_SPEED), 0);
  EXPECT_TRUE(GameSettings::Explanation(GameSettings::Item::SPEED).Contains(u'<'));

  S::Int(SYSSAVEI_BGM_LEVEL) = 0;
  Press("down");
  Press("left");
  EXPECT_GT(S::Int(SYSSAVEI_BGM_LEVEL), 0);

  // The screen size is the last row, and stores its left choice as 1.
  tap(u"Full");
  EXPECT_EQ(S::Int(SYSSAVEI_SCREEN), 0);
  Press("left");
  EXPECT_EQ(S::Int(SYSSAVEI_SCREEN), 1);

  player_.Tap(2, 200);
  player_.Frames(kOpening);
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

// The wheel walks the settings a row a notch and stops at the first and the last, as over a list; the arrow keys go
// on round from one end to the other.
TEST_F(TitleScreensTest, TheWheelWalksTheSettingsAndStopsAtTheEnds) {
  player_.WaitForForm("Title");
  AppData::GetInstance().NewGame(0, u"Park");
  player_.Open(u"SettingList");
  player_.Frames(kOpening);
  const Ref<SettingBase> settings = As<SettingBase>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(settings);
  const auto row = [&] { return Ordinal(settings->ItemIdSelect); };
  ASSERT_EQ(settings->ListSettingItems.Count(), 8);
  ASSERT_EQ(row(), 0);
  // The rows after each of nine notches, one way and then back.
  const auto turn = [&](int notches) {
    std::string rows;
    for (int notch = 0; notch < 9; ++notch) {
      player_.Wheel(notches);
      rows += std::to_string(row());
    }
    return rows;
  };
  EXPECT_EQ(turn(-1), "123456777") << "turned towards the player";
  EXPECT_EQ(turn(1), "654321000") << "turned away";
  EXPECT_EQ(player_.TopFormName(), "SettingSub");

  Press("up");
  EXPECT_EQ(row(), 7);
  Press("down");
  EXPECT_EQ(row(), 0);
}

TEST_F(TitleScreensTest, TheEndingCannotBeLeftAtOnceAndThePadTesterCanBe) {
  player_.WaitForForm("Title");
  player_.Open(u"Ending");
  player_.Frames(kOpening);
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "SubFormEndingSub");
  player_.Frames(150);
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");

  player_.Open(u"Test");
  player_.Frames(kOpening);
  Press("escape");
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

// The slot chooser's window, in the middle of the screen, has a close button in its corner, which a click takes as Back.
TEST_F(TitleScreensTest, TheSlotChooserClosesFromItsWindowsCloseButton) {
  constexpr int kWidth = 160, kHeight = 180, kIntoTheCorner = 8;
  player_.WaitForForm("Title");
  player_.Open(u"SlotSelect");
  const float scale = static_cast<float>(HeadlessWindow::kDefaultSize.width) / View::Width();
  const int right = (View::Width() + kWidth) / 2, top = (View::Height() - kHeight) / 2;
  player_.Tap((right - kIntoTheCorner) * scale, (top + kIntoTheCorner) * scale);
  player_.Frames(kOpening);
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

// The ring of the click that opens the text entry fades away behind it, though the screen below stands still.
TEST_F(TitleScreensTest, TheRingOfTheClickThatOpensTheNameEntryFadesBehindIt) {
  OpenSlots();
  Press("enter");
  player_.WaitForForm("GameStart");
  const Ref<SubFormEx> start = As<SubFormEx>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(start);
  player_.Tap(LT(u"わくわくランド"));
  ASSERT_TRUE(WindowPanels::GetInstance().Top()) << "the text entry opens";
  ASSERT_GT(start->TouchRingCount(), 0) << "the click leaves a ring";
  player_.Frames(30);
  EXPECT_EQ(start->TouchRingCount(), 0);
}

// Above the name field on Getting Ready the picture of the park square shows only sky, blue or the white of a cloud:
// nothing of the square stands so tall that a sliver of it peeps out between the field and the picture's top edge.
TEST_F(TitleScreensTest, OnlySkyShowsAboveTheNameField) {
  OpenSlots();
  Press("enter");
  player_.WaitForForm("GameStart");
  const Ref<Image> square = Res::GetImage(R::Ev::IMG_EVENT_BG05);
  ASSERT_TRUE(square);
  const int left = (square->GetWidth() - SubFormGameStart::kNameFieldWidth) / 2;
  for (int y = 0; y < SubFormGameStart::kNameFieldTop; ++y) {
    for (int x = left; x < left + SubFormGameStart::kNameFieldWidth; ++x) {
      const auto argb = static_cast<uint32_t>(square->GetARGBPixel(x, y));
      const uint32_t red = argb >> 16 & 0xFF, green = argb >> 8 & 0xFF, blue = argb & 0xFF;
      EXPECT_TRUE(blue >= red && blue >= green) << "at " << x << ", " << y << ": rgb " << red << " " << green << " "
                                                << blue;
      if (HasFailure()) return;
    }
  }
}

// A talk can be read with no park open, one over another: closing each has no park's flag to clear.
TEST_F(TitleScreensTest, TalksOverTheTitleReadToTheirEndAndClose) {
  player_.WaitForForm("Title");
  for (int talk = 0; talk < 2; ++talk) FormManager::GetInstance().Push(New<SubFormTalkSub>(0));
  player_.Frames(kOpening);
  for (int press = 0; press < 12 && player_.TopFormName() != "SubFormTitleSub"; ++press) Press("enter");
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

// The boot screen shows the system forms each touch first: the account, migration and language buttons' hooks take
// their own buttons' touches (the migration and language buttons open their screens on release); others go on.
TEST_F(TitleScreensTest, TheBootScreenHandsTheSystemButtonsTheirTouches) {
  player_.WaitForForm("Title");
  FormManager& forms = FormManager::GetInstance();
  const Ref<BootForm> boot = New<BootForm>();
  const auto touch = [&](int type, int value) {
    const Ref<TouchComponent> button = New<TouchComponent>();
    button->id = GameView::ID_DLGSEL;
    button->value = value;
    TouchEvent e(type, button);
    return boot->OnTouchEvent(e);
  };
  struct Case {
    int value;
    const char* opens;
  };
  for (const Case c : {Case{Migration::kButtonValue, "MigrationForm"}, Case{LanguageForm::kButtonValue, "LanguageForm"}}) {
    SCOPED_TRACE(c.opens);
    EXPECT_FALSE(touch(TouchEvent::TYPE_DOWN, c.value));
    EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
    EXPECT_FALSE(touch(TouchEvent::TYPE_UP, c.value));
    EXPECT_EQ(player_.TopFormName().rfind(c.opens, 0), 0u) << player_.TopFormName();
    forms.Pop(forms.GetTopForm());
    player_.Frames(kOpening);
  }
  EXPECT_FALSE(touch(TouchEvent::TYPE_DOWN, LoginForm::kButtonValue));
  EXPECT_FALSE(touch(TouchEvent::TYPE_ON, LoginForm::kButtonValue));
  EXPECT_TRUE(touch(TouchEvent::TYPE_UP, LoginForm::kButtonValue + 1));
  EXPECT_EQ(player_.TopFormName(), "SubFormTitleSub");
}

}  // namespace
}  // namespace merrow
