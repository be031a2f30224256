#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/FileWriteError.h"

namespace velmo {

/// A small key-value store, kept in one file of the player's data folder. Usable from any thread.
///
/// Keys and texts are UTF-8. A key holds one value; asking for another kind gives the default. Changes reach the disk
/// at Save(). A damaged file reads as far as it is sound. A file that is there but cannot be read gives the defaults
/// and is never written over, since the player may still mend it: the store keeps its values for the run only. When the
/// data folder changes, the store follows it and drops what was not saved.
class Preferences {
 public:
  /// The game's store, "preferences".
  static Preferences& Current();

  /// A store of its own in the named file of the data folder.
  explicit Preferences(std::string fileName);

  bool HasKey(std::string_view key);
  /// In byte order.
  std::vector<std::string> Keys();
  int GetInt(std::string_view key, int defaultValue = 0);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  std::optional<std::vector<uint8_t>> GetBytes(std::string_view key);

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void SetBytes(std::string_view key, std::vector<uint8_t> value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the file if anything has changed and the file could be read. A file that cannot be written keeps its values
  /// for this run, to be written again at the next Save(), and the first such failure waits in TakeUnkept(); any other
  /// failure is thrown.
  void Save();
  /// The first write to the file that failed since the store followed its folder there, the first time it is asked
  /// for: the game tells the player of that one and of no later one.
  std::optional<FileWriteError> TakeUnkept();
  /// Why the file could not be read when the store followed its folder there, the first time it is asked for.
  std::optional<std::filesystem::filesystem_error> TakeUnread();
  /// The name of its file within the data folder.
  const std::string& FileName() const { return fileName_; }

 private:
  using Value = std::variant<int, std::string, std::vector<uint8_t>>;

  template <class T>
  std::optional<T> Get(std::string_view key);
  void Set(std::string_view key, Value value);
  [[nodiscard]] std::unique_lock<std::mutex> LockAndLoad();

  const std::string fileName_;
  std::mutex mutex_;
  std::filesystem::path loadedFrom_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  std::optional<FileWriteError> unkept_;
  bool failedBefore_ = false;
  // The file of loadedFrom_ is there but could not be read, so it is left as it stands.
  bool unreadable_ = false;
  std::optional<std::filesystem::filesystem_error> unread_;
};

}  // namespace velmo
