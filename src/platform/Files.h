#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/MappedFile.h"

namespace velmo {

/// Whole files, and the two folders that the game lives in. Usable from any thread.
///
/// A missing file is never an error. Any other failure is a std::filesystem::filesystem_error, whose code is
/// std::errc::permission_denied when access is refused; one that makes, changes or deletes is a FileWriteError.
class Files {
 public:
  using Path = std::filesystem::path;

  /// The player's own folder: saves and preferences. By default $XDG_DATA_HOME/merrow-hill. It may not exist yet.
  static Path DataFolder();
  /// An empty path brings back the default.
  static void SetDataFolder(const Path& folder);
  /// Marks the data folder as in use by this process, so that another game started on it can tell: false when another
  /// process holds it. The mark lasts until the process ends, killed or not, or holds another folder. It is a lock on the
  /// folder itself and on its `.in-use` file, so that whatever stands in that file's place cannot let two games in. A
  /// folder that cannot be made or opened counts as free here; whatever would write to it fails on its own. A folder
  /// held that has been deleted, or put back as a new folder, is held again, or found in use by a game started on it
  /// meanwhile; a save asks first.
  static bool HoldDataFolder();
  /// Takes the mark off the folder held, as a game that ends does.
  static void LetGoOfDataFolder();

  /// The read-only "Data" folder. By default ../Data beside the program's folder, else ../share/merrow-hill/Data.
  static Path AssetFolder();
  /// An empty path brings back the default.
  static void SetAssetFolder(const Path& folder);

  static bool IsFile(const Path& path);
  static bool IsFolder(const Path& path);
  static std::optional<int64_t> Size(const Path& file);
  static std::optional<std::vector<uint8_t>> Read(const Path& file);
  /// The file's bytes as Read gives them, mapped rather than read (MappedFile).
  static std::optional<MappedFile> Map(const Path& file);
  static std::optional<std::string> ReadText(const Path& file);
  /// Every file below the folder, as sorted "/"-separated paths relative to it.
  static std::vector<std::string> List(const Path& folder);
  /// The names of the files directly in the folder, as IsFile would find them; none for a folder that is missing or
  /// cannot be read.
  static std::unordered_set<std::string> FileNames(const Path& folder);

  /// Creates missing folders, writes beside the target, flushes and renames: the file is always the old or the new one.
  static void Write(const Path& file, std::span<const uint8_t> bytes);
  static void WriteText(const Path& file, std::string_view text);
  /// Deletes what writes that never finished left below the folder, such as a killed game's, but none that a running
  /// game is still writing. Answers how many went; a file that cannot be examined stays.
  static int RemoveUnfinished(const Path& folder);
  static void CreateFolder(const Path& folder);
  /// Renames a file, a folder or a link as it stands, creating the folders of `to`. False, with nothing changed, when
  /// something has that name already.
  static bool Move(const Path& from, const Path& to);
  static void Delete(const Path& file);
  /// Deletes the folder with everything in it.
  static void DeleteFolder(const Path& folder);
};

}  // namespace velmo
