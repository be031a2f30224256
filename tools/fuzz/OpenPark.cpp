/*
 * Starts a new park in a temporary folder named after the process id, so that fuzzers running side
 * by side keep separate data.
 */
#include <unistd.h>

#include <filesystem>

#include "FuzzTarget.h"
#include "framework/data/Config.h"
#include "platform/Files.h"
#include "playtest/SamplePark.h"

namespace fuzz {

void OpenPark() {
  using namespace merrow;
  Config::PRINT = false;
  const auto folder = std::filesystem::temp_directory_path() / ("merrow-hill-fuzz-" + std::to_string(getpid()));
  // Process ids are reused, so an older run may have left a folder of this name.
  std::filesystem::remove_all(folder);
  Files::SetDataFolder(folder);
  StartBarePark(1, u"Fuzz", 1);
}

}  // namespace fuzz
