/*
 * Loads settings.toml from the asset folder and the player's folder into one map from dotted names
 * to lists of texts. Current builds the shared object when none is installed; the constructor
 * flattens the game's text first and then lays the player's hosts over it. Malformed game text
 * throws, while trouble with the player's file is recorded in ignored_. Keys are decoded from
 * hexadecimal on request, so a bad one shows when it is asked for, not at loading.
 */
#include "platform/Settings.h"

#include <toml++/toml.h>

#include <charconv>
#include <mutex>
#include <stdexcept>

#include "platform/Files.h"

namespace velmo {
namespace {

constexpr char kFileName[] = "settings.toml";
constexpr size_t kRecordKeySize = 40;
constexpr size_t kAppToAppKeySize = 44;
constexpr size_t kAssetTableSize = 48;

using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

// Guards `current`. It is held while the files are read, so that two threads asking first do not
// both load them.
std::mutex currentMutex;
std::shared_ptr<const Settings> current;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(kFileName + (": " + reason)); }

toml::table Parse(std::string_view text) {
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& error) {
    Fail("line " + std::to_string(error.source().begin.line) + ": " + std::string(error.description()));
  }
}

// Integers become decimal text. Other values that are not strings, such as booleans, come out
// empty.
std::string TextOf(const toml::node& node) {
  if (const auto* number = node.as_integer()) return std::to_string(number->get());
  return node.value_or(std::string());
}

// Nested tables join their names with dots: `name = "x"` under [hosts] is stored as "hosts.name".
// An entry already there is replaced, lists included, which is what lets a second call override
// the first.
void Flatten(const toml::table& table, const std::string& prefix, Values& values) {
  for (const auto& [key, node] : table) {
    const std::string name = prefix + std::string(key.str());
    if (const auto* inner = node.as_table()) {
      Flatten(*inner, name + ".", values);
    } else if (const auto* array = node.as_array()) {
      std::vector<std::string>& items = values[name];
      items.clear();
      for (const toml::node& item : *array) items.push_back(TextOf(item));
    } else {
      values[name] = {TextOf(node)};
    }
  }
}

template <class T>
T ParseHex(std::string_view digits, const std::string& name) {
  T value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first character that is no digit, so "fz" would pass as 15 without the
  // check on `end`.
  if (error != std::errc() || end != digits.data() + digits.size()) Fail(name + " is not hexadecimal");
  return value;
}

std::vector<uint8_t> HexKey(const Settings& settings, const std::string& name, size_t size) {
  const std::string digits = settings.Text(name);
  // The length is checked first, so that each substr below takes a full pair: "0a1b" gives 10 and
  // 27.
  if (digits.size() != 2 * size) Fail(name + " needs " + std::to_string(2 * size) + " hexadecimal digits");
  std::vector<uint8_t> key;
  for (size_t i = 0; i < size; ++i) key.push_back(ParseHex<uint8_t>(std::string_view(digits).substr(2 * i, 2), name));
  return key;
}

}  // namespace

std::shared_ptr<const Settings> Settings::Current() {
  const std::lock_guard lock(currentMutex);
  if (current) return current;
  const Files::Path playerFile = Files::DataFolder() / kFileName;
  std::string playerToml;
  std::optional<IgnoredFile> unreadable;
  try {
    playerToml = Files::ReadText(playerFile).value_or("");
  } catch (const std::exception& error) {
    // The player's text stays empty here, which parses well, so the reason is put into the
    // settings after they are made.
    unreadable = IgnoredFile{.reason = error.what()};
  }
  const auto settings = std::make_shared<Settings>(Files::ReadText(Files::AssetFolder() / kFileName).value_or(""),
                                                   playerToml);
  if (unreadable) settings->ignored_ = std::move(unreadable);
  if (settings->ignored_) settings->ignored_->path = playerFile.string();
  // Reached only when the game's file was sound; after an exception `current` is still null and
  // the next call reads the files again.
  current = settings;
  return current;
}

void Settings::Install(std::shared_ptr<const Settings> settings) {
  const std::lock_guard lock(currentMutex);
  current = std::move(settings);
}

Settings::Settings(std::string_view gameToml, std::string_view playerToml) {
  Flatten(Parse(gameToml), "", values_);
  toml::table player;
  try {
    // Parsed in full before anything is merged, so a file that breaks off halfway changes no host.
    player = toml::parse(playerToml);
  } catch (const toml::parse_error& error) {
    ignored_ = IgnoredFile{.line = static_cast<int>(error.source().begin.line), .reason = std::string(error.description())};
    return;
  }
  if (const auto* hosts = player["hosts"].as_table()) Flatten(*hosts, "hosts.", values_);
}

std::vector<uint8_t> Settings::RecordKey() const { return HexKey(*this, "storage.record_key", kRecordKeySize); }

std::vector<uint8_t> Settings::AppToAppKey() const { return HexKey(*this, "storage.app_to_app_key", kAppToAppKeySize); }

std::vector<int64_t> Settings::AssetTable() const {
  const std::string name = "storage.asset_table";
  std::vector<int64_t> table;
  // Read as unsigned so that all 64 bits can be given: sixteen f digits become -1.
  for (const std::string& digits : Texts(name)) table.push_back(static_cast<int64_t>(ParseHex<uint64_t>(digits, name)));
  if (table.size() != kAssetTableSize) Fail(name + " needs " + std::to_string(kAssetTableSize) + " values");
  return table;
}

std::string Settings::Host(std::string_view name) const { return Text("hosts." + std::string(name)); }

std::string Settings::Text(std::string_view name) const {
  const std::vector<std::string> texts = Texts(name);
  return texts.empty() ? std::string() : texts.front();
}

std::vector<std::string> Settings::Texts(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace velmo
