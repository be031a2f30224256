#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

#include "framework/data/WriteFailure.h"
#include "park/state/AppData.h"
#include "platform/Files.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// A park on the real tables and site, whose saves go into a folder of the test's own.
class SaveSafetyTest : public testing::Test {
 protected:
  static constexpr int kSlot = 1;

  static void OpenPark() { StartBarePark(kSlot, u"Hill", 1); }
  ~SaveSafetyTest() override {
    AppData::DestroyInstance();
    if (mounted_) ::umount2(folder.Path().c_str(), MNT_DETACH);
  }

  // As the game starts again: what a killed save left is cleared, then the system save and the slot are read. Answers
  // the park's money.
  int64_t Restart() {
    leftovers += velmo::Files::RemoveUnfinished(folder.Path());
    park.InitGameData();
    EXPECT_TRUE(park.LoadSystem());
    park.LoadGame(kSlot);
    return park.GetMoney();
  }

  // Saves the park, which must fail, and answers why as the player is told it. The folder told is the save's own.
  std::optional<WriteFailure::Cause> RefusedSave() {
    try {
      park.SaveGame(false, true);
    } catch (const std::exception& error) {
      const std::optional<WriteFailure> failure = WriteFailure::Of(error);
      if (!failure) {
        ADD_FAILURE() << "no failed write behind " << error.what();
        return std::nullopt;
      }
      EXPECT_FALSE(failure->IsSettings());
      EXPECT_TRUE(failure->Folder().StartsWith(String::FromUtf8(folder.Path().string()))) << failure->Folder().ToUtf8();
      return failure->GetCause();
    }
    ADD_FAILURE() << "the save went through";
    return std::nullopt;
  }

  // A small disk of its own for the saves; false where the machine does not allow it.
  bool MountSmallDisk() {
    mounted_ = ::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=8m") == 0;
    return mounted_;
  }

  // Files that are not saves, such as a killed save's unfinished one, anywhere below the folder.
  int Unfinished() const {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      count += entry.path().filename().string().starts_with(".unfinished-");
    }
    return count;
  }

  TempPlayerFolder folder;
  AppData& park = AppData::GetInstance();
  int leftovers = 0;
  bool mounted_ = false;
};

TEST_F(SaveSafetyTest, AKilledSaveLeavesTheOldParkOrTheNew) {
  // The saver is killed at a moment within this many saves' time, so that most rounds end one in the middle and some
  // finish a few. A save's time is measured here, since the memory checkers and a busy machine stretch it many times.
  constexpr int64_t kSavesBeforeTheKill = 4;
  OpenPark();
  const auto saveStart = std::chrono::steady_clock::now();
  park.SaveGame(false, true);
  const auto saveMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - saveStart).count();
  int64_t saved = Restart();
  std::minstd_rand random(7);
  for (int round = 0; round < 200; ++round) {
    const pid_t saver = ::fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
      // Saves for as long as it lives, each park one yen richer than the last.
      for (;;) {
        park.AddMoney(1, RecordType::Fee);
        park.SaveGame(false, true);
      }
    }
    ::usleep(static_cast<useconds_t>(random() % (kSavesBeforeTheKill * saveMicros + 1)));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    int64_t money = 0;
    ASSERT_NO_THROW(money = Restart()) << "killed in round " << round;
    ASSERT_GE(money, saved) << "killed in round " << round;
    ASSERT_EQ(Unfinished(), 0) << "killed in round " << round;
    saved = money;
  }
  EXPECT_GT(saved, 500'000) << "no save was ever finished";
  EXPECT_GT(leftovers, 0) << "no save was ever killed while writing";
}

TEST_F(SaveSafetyTest, AFullDiskOrAReadOnlyFolderRefusesTheSaveAndKeepsTheOldOne) {
  if (!MountSmallDisk()) GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno) << ")";
  OpenPark();
  park.SaveGame(false, true);
  const int64_t saved = Restart();

  {
    std::ofstream filler(folder.Path() / "filler", std::ios::binary);
    const std::vector<char> block(64 * 1024, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  park.AddMoney(5, RecordType::Fee);
  EXPECT_EQ(RefusedSave(), WriteFailure::Cause::NoRoom);
  EXPECT_EQ(Restart(), saved);

  std::filesystem::remove(folder.Path() / "filler");
  // A disk is made read-only only once nothing on it is open for writing, as the folder's in-use mark is.
  velmo::Files::LetGoOfDataFolder();
  ASSERT_EQ(::mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  park.AddMoney(5, RecordType::Fee);
  EXPECT_EQ(RefusedSave(), WriteFailure::Cause::ReadOnly);
  EXPECT_EQ(Restart(), saved);
}

}  // namespace
}  // namespace merrow
