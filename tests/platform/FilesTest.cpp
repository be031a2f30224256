#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using testing::ElementsAre;

TEST(Files, WriteThatIsCutShortLeavesTheOldFileAndNothingElse) {
  const TempPlayerFolder player;
  const Files::Path save = player.Path() / "rs/0001";
  Files::WriteText(save, "old");

  rlimit before;
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit small = {10, before.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  bool failed = false;
  try {
    Files::WriteText(save, std::string(100, 'n'));
  } catch (const std::filesystem::filesystem_error&) {
    failed = true;
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_TRUE(failed);
  EXPECT_EQ(Files::ReadText(save), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.parent_path()), {}), 1);
}

TEST(Files, ListsNestedFilesAndTreatsFoldersAsMissingFiles) {
  const TempPlayerFolder player;
  for (const char* name : {"b", "a/c", ".unfinished-x"}) Files::WriteText(player.Path() / name, "");
  EXPECT_THAT(Files::List(player.Path() / ""), ElementsAre("a/c", "b"));
  EXPECT_FALSE(Files::Read(player.Path() / "a"));
  EXPECT_FALSE(Files::Size(player.Path() / "b/below"));
}

TEST(Files, MapsWhatReadGivesAndNothingForAMissingFileOrAFolder) {
  const TempPlayerFolder player;
  std::string bytes(3 * 4096 + 7, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  Files::WriteText(player.Path() / "sound.ogg", bytes);
  Files::WriteText(player.Path() / "empty", "");
  Files::WriteText(player.Path() / "folder/inside", "x");

  for (const char* name : {"sound.ogg", "empty"}) {
    std::optional<MappedFile> mapped = Files::Map(player.Path() / name);
    ASSERT_TRUE(mapped) << name;
    // The mapping moves with its owner and stays whole.
    const MappedFile kept = std::move(*mapped);
    EXPECT_TRUE(mapped->Bytes().empty());
    EXPECT_TRUE(std::ranges::equal(kept.Bytes(), *Files::Read(player.Path() / name))) << name;
    // Pages given back are read again from the file.
    kept.LetPagesGo();
    EXPECT_TRUE(std::ranges::equal(kept.Bytes(), *Files::Read(player.Path() / name))) << name;
  }
  EXPECT_FALSE(Files::Map(player.Path() / "missing"));
  EXPECT_FALSE(Files::Map(player.Path() / "folder"));
}

// Another process that holds `folder` as a game does, until it is killed: whether it could.
class OtherGame {
 public:
  explicit OtherGame(const Files::Path& folder) {
    int held[2];
    if (::pipe(held) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // A game of its own: what the fork copied of this one's hold is not its.
      Files::LetGoOfDataFolder();
      Files::SetDataFolder(folder);
      const char answer = Files::HoldDataFolder() ? 'y' : 'n';
      if (::write(held[1], &answer, 1) != 1) ::_exit(1);
      ::pause();
      ::_exit(0);
    }
    char answer = 0;
    holds_ = pid_ > 0 && ::read(held[0], &answer, 1) == 1 && answer == 'y';
    ::close(held[0]);
    ::close(held[1]);
  }
  ~OtherGame() { Kill(); }
  bool Holds() const { return holds_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(std::exchange(pid_, -1), nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

// Another game holds the folder while it runs and lets go however it ends, a kill included; a game that holds a folder
// holds it again at once, and lets go of it when it moves to another. What stands in the place of the folder's mark, a
// folder or a link, leaves it held all the same.
TEST(Files, AFolderHeldByAnotherGameIsFreeOnceThatGameIsKilled) {
  namespace fs = std::filesystem;
  for (const char* mark : {"none", "folder", "link"}) {
    SCOPED_TRACE(mark);
    const TempPlayerFolder player, elsewhere;
    const fs::path markFile = player.Path() / ".in-use";
    if (mark == std::string_view("folder")) fs::create_directories(markFile / "notes");
    if (mark == std::string_view("link")) fs::create_symlink(elsewhere.Path() / "gone", markFile);
    OtherGame other(player.Path());
    EXPECT_TRUE(other.Holds());

    Files::SetDataFolder(player.Path());
    EXPECT_FALSE(Files::HoldDataFolder()) << "two games hold one folder";
    other.Kill();
    EXPECT_TRUE(Files::HoldDataFolder());
    EXPECT_TRUE(Files::HoldDataFolder());
    Files::SetDataFolder(elsewhere.Path());
    EXPECT_TRUE(Files::HoldDataFolder());
    Files::LetGoOfDataFolder();
  }
}

// A held folder that is deleted, or put back as a copy, while the game runs is held again when the game next asks, as
// each save does; a game that took the new folder first keeps it.
TEST(Files, AHeldFolderPutBackIsHeldAgain) {
  namespace fs = std::filesystem;
  const TempPlayerFolder player;
  Files::SetDataFolder(player.Path());
  ASSERT_TRUE(Files::HoldDataFolder());
  fs::remove_all(player.Path());
  fs::create_directories(player.Path() / "rs");
  EXPECT_TRUE(Files::HoldDataFolder());
  EXPECT_FALSE(OtherGame(player.Path()).Holds()) << "a second game took the folder put back";

  fs::remove_all(player.Path());
  OtherGame first(player.Path());
  EXPECT_TRUE(first.Holds());
  EXPECT_FALSE(Files::HoldDataFolder()) << "the folder of the game started on it meanwhile is shared";
  first.Kill();
  Files::LetGoOfDataFolder();
}

TEST(Files, RemovesOnlyTheUnfinishedFilesThatNoWriterHolds) {
  namespace fs = std::filesystem;
  const TempPlayerFolder player;
  const TempPlayerFolder elsewhere;
  const Files::Path abandoned = player.Path() / "rs/0/.unfinished-a1B2c3";
  const Files::Path held = player.Path() / ".unfinished-Zz9Zz9";
  const Files::Path link = player.Path() / "rs/.unfinished-linked";
  const Files::Path notes = player.Path() / ".unfinished-notes.txt";
  const Files::Path target = elsewhere.Path() / "precious";
  for (const Files::Path& file : {abandoned, held, notes, target}) Files::WriteText(file, "x");
  Files::WriteText(player.Path() / "rs/0/001", "save");
  fs::create_symlink(target, link);

  // A running game holds the lock on what it is writing.
  const int writer = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  EXPECT_EQ(Files::RemoveUnfinished(player.Path()), 1);
  ::close(writer);

  EXPECT_FALSE(fs::exists(abandoned));
  for (const Files::Path& kept : {held, notes, target, player.Path() / "rs/0/001"}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Files::RemoveUnfinished(player.Path()), 1) << "a writer that has gone lets its file go";
  EXPECT_EQ(Files::RemoveUnfinished(player.Path() / "missing"), 0);
}

// Sets an environment variable, or unsets it for a null value, for as long as it lives.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  ~EnvironmentVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Where the saves go with no folder given: the same folder wherever the game is started from, so that a park saved
// from one folder is found again from another.
TEST(Files, TheDefaultSavesFolderDoesNotDependOnWhereTheGameStarts) {
  namespace fs = std::filesystem;
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const fs::path accountHome = account->pw_dir;
  const TempPlayerFolder startedIn;
  const fs::path chosen = Files::DataFolder();
  const fs::path cwd = fs::current_path();
  fs::current_path(startedIn.Path());

  struct Case {
    const char* home;
    const char* xdg;
    fs::path expected;
  };
  for (const Case& c : {Case{nullptr, nullptr, accountHome / ".local/share/merrow-hill"},
                        Case{"", "", accountHome / ".local/share/merrow-hill"},
                        Case{nullptr, "relative/data", accountHome / ".local/share/merrow-hill"},
                        Case{"/home/player", nullptr, "/home/player/.local/share/merrow-hill"},
                        Case{nullptr, "/data/player", "/data/player/merrow-hill"}}) {
    SCOPED_TRACE(testing::Message() << "HOME " << (c.home ? c.home : "unset") << ", XDG_DATA_HOME "
                                    << (c.xdg ? c.xdg : "unset"));
    const EnvironmentVariable home("HOME", c.home), xdg("XDG_DATA_HOME", c.xdg);
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), c.expected);
  }
  fs::current_path(cwd);
  Files::SetDataFolder(chosen);
}

TEST(Preferences, OnlySavedValuesOutliveTheStore) {
  const TempPlayerFolder player;
  Preferences store("test");
  store.SetInt("n", -7);
  store.SetString("odd\tkey", "100%\nあ\t");
  store.SetBytes("blob", {0, 255, 10});
  store.Save();
  store.SetInt("unsaved", 1);

  Preferences reopened("test");
  EXPECT_THAT(reopened.Keys(), ElementsAre("blob", "n", "odd\tkey"));
  EXPECT_EQ(reopened.GetInt("n"), -7);
  EXPECT_EQ(reopened.GetString("odd\tkey"), "100%\nあ\t");
  EXPECT_THAT(*reopened.GetBytes("blob"), ElementsAre(0, 255, 10));
  EXPECT_EQ(reopened.GetString("n", "other kind"), "other kind");
}

TEST(Preferences, DamagedLinesAreSkipped) {
  const TempPlayerFolder player;
  Files::WriteText(player.Path() / "test", "x\n\ni\tbad\tzz\ni\tgood\t3\ns\tcut");
  EXPECT_THAT(Preferences("test").Keys(), ElementsAre("good"));
}

TEST(Settings, ThePlayersFileOverridesOnlyHosts) {
  const TempPlayerFolder player;
  const TempAssetFolder assets;
  assets.Add("settings.toml", "[storage]\nrecord_key='0aFF" + std::string(76, '0') + "'\n[hosts]\na=''\nb='game'");
  Files::WriteText(player.Path() / "settings.toml", "[storage]\nrecord_key='00'\n[hosts]\na='player'");

  const auto settings = Settings::Current();
  EXPECT_EQ(settings->Host("a"), "player");
  EXPECT_EQ(settings->Host("b"), "game");
  EXPECT_EQ(settings->Host("unknown"), "");
  EXPECT_EQ(settings->RecordKey().at(0), 0x0A);
  EXPECT_EQ(settings->RecordKey().at(1), 0xFF);
}

TEST(Settings, RefusesBadKeysAndMalformedText) {
  EXPECT_THROW(Settings("").RecordKey(), std::runtime_error);
  EXPECT_THROW(Settings("storage.record_key='" + std::string(80, 'g') + "'").RecordKey(), std::runtime_error);
  EXPECT_THROW(Settings("storage.asset_table=['1']").AssetTable(), std::runtime_error);
  EXPECT_THROW(Settings("[hosts"), std::runtime_error);
}

// A damaged file of the player's is left out as a whole, so the game starts on its own settings and can say which file
// went unread, and where it goes wrong.
TEST(Settings, LeavesOutADamagedFileOfThePlayers) {
  struct Damage {
    const char* what;
    std::string text;
    int line;  // 0: not read at all
  };
  const std::string deep = std::string(2000, '[') + std::string(2000, ']');
  const Damage damages[] = {
      {"a byte that is not UTF-8", "[hosts]\na = 'player'\nb = 'caf\xE9'\n", 3},
      {"a table defined twice", "[hosts]\na = 'player'\n\n[hosts]\nb = 'x'\n", 4},
      {"nesting too deep", "[hosts]\na = 'player'\nb = " + deep + "\n", 3},
      {"a link that leads to itself", "", 0},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    const TempPlayerFolder player;
    const TempAssetFolder assets;
    assets.Add("settings.toml", "[hosts]\na = 'game'");
    const Files::Path file = player.Path() / "settings.toml";
    if (damage.line > 0) {
      Files::WriteText(file, damage.text);
    } else {
      std::filesystem::create_symlink(file, file);
    }

    const auto settings = Settings::Current();
    EXPECT_EQ(settings->Host("a"), "game");
    ASSERT_TRUE(settings->Ignored());
    EXPECT_EQ(settings->Ignored()->path, file.string());
    EXPECT_EQ(settings->Ignored()->line, damage.line);
    EXPECT_FALSE(settings->Ignored()->reason.empty());
  }
  const TempPlayerFolder player;
  EXPECT_FALSE(Settings::Current()->Ignored());
}

}  // namespace
}  // namespace velmo
