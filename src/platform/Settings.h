#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// The keys and service hosts of settings.toml. Usable from any thread.
///
/// The file in the asset folder gives everything; one in the player's data folder overrides the [hosts] table only.
/// Malformed text in the game's file, and a key that is missing or has the wrong length, are a std::runtime_error. A
/// player's file that cannot be read or is malformed is left out as a whole, and Ignored() tells where and why.
class Settings {
 public:
  struct IgnoredFile {
    std::string path;  // empty for settings made from texts
    int line = 0;      // where the text goes wrong; 0 when the file could not be read at all
    std::string reason;
  };

  /// The installed settings; else those of the two files, read on first use. A missing file counts as empty.
  static std::shared_ptr<const Settings> Current();
  /// Replaces the settings. With null, the files are read again on next use.
  static void Install(std::shared_ptr<const Settings> settings);

  /// From the texts of the game's file and of the player's.
  explicit Settings(std::string_view gameToml, std::string_view playerToml = {});

  /// The 40 bytes that scramble saves and packs.
  std::vector<uint8_t> RecordKey() const;
  /// The 44 bytes that scramble packets for companion apps.
  std::vector<uint8_t> AppToAppKey() const;
  /// The 48 values for the asset reader.
  std::vector<int64_t> AssetTable() const;

  /// The named entry of [hosts] as written; empty when that service is off.
  std::string Host(std::string_view name) const;
  /// Any text or integer by its dotted name, such as "analytics.tracking_id"; empty when it is not set.
  std::string Text(std::string_view name) const;
  /// Any list by its dotted name; empty when it is not set.
  std::vector<std::string> Texts(std::string_view name) const;

  /// The player's file, when it was left out.
  const std::optional<IgnoredFile>& Ignored() const { return ignored_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
  std::optional<IgnoredFile> ignored_;
};

}  // namespace velmo
