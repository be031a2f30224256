/*
 * Swaps the game's data or asset folder for a fresh temporary one and puts the old path back on
 * destruction. Each swap is followed by Settings::Install(nullptr), so settings installed for the
 * former folder do not stay. Nested folders must end in reverse order, since each restores the
 * path it found.
 */
#include "support/TempPlayerFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/data/AssetReader.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

std::filesystem::path MakeTempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "merrow-test-XXXXXX";
  // mkdtemp replaces the six X in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  return name;
}

void Discard(const std::filesystem::path& folder) {
  // Runs from destructors, where a throw would end the program, so a failed removal is ignored.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  Settings::Install(nullptr);
}

}  // namespace

TempPlayerFolder::TempPlayerFolder() : path_(MakeTempFolder()), previous_(Files::DataFolder()) {
  Files::SetDataFolder(path_);
  Settings::Install(nullptr);
}

TempPlayerFolder::~TempPlayerFolder() {
  Files::SetDataFolder(previous_);
  Discard(path_);
}

TempAssetFolder::TempAssetFolder() : path_(MakeTempFolder()), previous_(Files::AssetFolder()) {
  Files::SetAssetFolder(path_);
  Settings::Install(nullptr);
}

TempAssetFolder::~TempAssetFolder() {
  Files::SetAssetFolder(previous_);
  Discard(path_);
}

void TempAssetFolder::Add(const std::filesystem::path& name, std::string_view contents) const {
  Files::WriteText(path_ / name, contents);
  // The assets are read as unchanging, so what their folders were found to hold is forgotten.
  AssetReader::_init();
}

}  // namespace velmo
