#pragma once

#include <filesystem>

#include "framework/base/String.h"

namespace velmo {

// The folder for the player's files, as the kind of build decides it.
String ChooseDataPath();

// On the iPhone the saves lie in `persistent` or beside `cache`, depending on whether they are backed up, and the
// folder's name once followed the language. Finds the folder to use and moves older saves into it.
std::filesystem::path ChooseIPhoneDataFolder(const std::filesystem::path& persistent,
                                             const std::filesystem::path& cache);

}  // namespace velmo
