#pragma once

#include <filesystem>
#include <string_view>

namespace velmo {

/// Gives the game a new, empty player's folder for as long as it lives, so that a test never touches real saves or
/// preferences. Hold one as the first member of a fixture; call RecordStore::Setup() afterwards to use records.
class TempPlayerFolder {
 public:
  TempPlayerFolder();
  TempPlayerFolder(const TempPlayerFolder&) = delete;
  TempPlayerFolder& operator=(const TempPlayerFolder&) = delete;
  ~TempPlayerFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

/// Likewise a new, empty asset folder, in place of the game's Data folder.
class TempAssetFolder {
 public:
  TempAssetFolder();
  TempAssetFolder(const TempAssetFolder&) = delete;
  TempAssetFolder& operator=(const TempAssetFolder&) = delete;
  ~TempAssetFolder();

  const std::filesystem::path& Path() const { return path_; }
  void Add(const std::filesystem::path& name, std::string_view contents) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace velmo
