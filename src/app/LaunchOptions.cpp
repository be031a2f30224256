#include "app/LaunchOptions.h"

#include <signal.h>

#include <cstdio>
#include <stdexcept>

#include "framework/base/JLocale.h"
#include "framework/data/Config.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "platform/Settings.h"

namespace merrow {

using velmo::Files;

namespace {

// A limit on the size of the files that the process may write (`ulimit -f`) ends it by default at the first write past
// the limit: the sound's shared memory as the window opens, or a save, and the play since the last save goes with it.
// Ignored, such a write fails instead: the sound does without shared memory, and the save is refused as on a full
// disk, which keeps the last one and tells the player.
void RefuseWritesPastTheFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

// A folder that cannot be made, under a folder that may not be written or where a file stands in the way, is told of
// by the start, which names it in a dialog of the game's as it does a folder that cannot be written to, instead of
// ending before the window opens with a line that a player started from the desktop never sees.
void MakeDataFolder() {
  try {
    Files::CreateFolder(Files::DataFolder());
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "merrow-hill: %s\n", error.what());
  }
}

}  // namespace

std::optional<velmo::PixelSize> LaunchOptions::ParseSize(const std::string& text) {
  constexpr int kSmallest = 120, kLargest = 8192;
  velmo::PixelSize size;
  char trailing;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &trailing) != 2) return std::nullopt;
  const auto [least, most] = std::minmax(size.width, size.height);
  return least >= kSmallest && most <= kLargest ? std::optional(size) : std::nullopt;
}

void LaunchOptions::Apply() const {
  RefuseWritesPastTheFileSizeLimit();
  if (!Files::IsFile(Files::AssetFolder() / "xls.dat")) {
    throw std::runtime_error("the game's data is missing from " + Files::AssetFolder().string());
  }
  if (!dataDir.empty()) Files::SetDataFolder(std::filesystem::absolute(dataDir));
  MakeDataFolder();
  // A game killed while saving leaves its unfinished file; the finished save beside it is the old one or the new.
  Files::RemoveUnfinished(Files::DataFolder());
  velmo::Settings::Current();
  velmo::Config::ENGINE_EDITOR = false;
  if (!language.empty()) {
    constexpr bool kForThisRunOnly = true;
    velmo::Locale::Install(
        std::make_unique<velmo::FixedLocale>(language, language == "ja" ? "JP" : "US", kForThisRunOnly));
    velmo::JLocale::ForgetDefault();
  }
}

}  // namespace merrow
