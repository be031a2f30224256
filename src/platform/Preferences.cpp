/*
 * Keeps typed values by key in memory and writes them to a text file in the data folder. Every
 * access to the values goes through LockAndLoad, which reads the file on first use and again when
 * the data folder has changed, and hands back the held lock. Setters only change the memory and
 * mark it as changed; Save writes the whole file. Read and write errors are not thrown to the
 * caller but kept until TakeUnread or TakeUnkept collects them.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "platform/Files.h"

namespace velmo {
namespace {

// The file has one line an entry: a kind letter, the key and the value, with tabs between them. Control characters and
// the percent sign are written as %XX.
constexpr char kIntKind = 'i';
constexpr char kTextKind = 's';
constexpr char kBytesKind = 'b';

std::string Escape(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, since a signed char would make the bytes of UTF-8 letters negative and so smaller
  // than a blank.
  for (const unsigned char c : text) {
    if (c < ' ' || c == '%') {
      // A tab becomes %09 and a percent sign %25, so neither tabs nor line ends inside a value can
      // split an entry.
      escaped += {'%', kDigits[c >> 4], kDigits[c & 15]};
    } else {
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t code = text[i];
    // A percent sign without two characters after it, as in a line cut short, stays as it is.
    if (code == '%' && i + 2 < text.size()) {
      std::from_chars(text.data() + i + 1, text.data() + i + 3, code, 16);
      i += 2;
    }
    plain += static_cast<char>(code);
  }
  return plain;
}

std::string Line(char kind, std::string_view key, std::string_view value) {
  return std::string{kind, '\t'} + Escape(key) + '\t' + Escape(value) + '\n';
}

}  // namespace

Preferences& Preferences::Current() {
  static Preferences preferences("preferences");
  return preferences;
}

// Touches no file; the first access does.
Preferences::Preferences(std::string fileName) : fileName_(std::move(fileName)) {}

// The caller must hold on to the returned lock for as long as it uses the values. A change of
// folder drops changes that were not saved.
std::unique_lock<std::mutex> Preferences::LockAndLoad() {
  std::unique_lock lock(mutex_);
  const Files::Path file = Files::DataFolder() / fileName_;
  if (file == loadedFrom_) return lock;

  // Noted before the read, so a file that fails to read is not tried again at every access.
  loadedFrom_ = file;
  values_.clear();
  changed_ = false;
  // A failure to read or write the file of another folder is no news of this one.
  unkept_.reset();
  failedBefore_ = false;
  unread_.reset();
  unreadable_ = false;
  std::string text;
  try {
    text = Files::ReadText(file).value_or("");
  } catch (const std::filesystem::filesystem_error& error) {
    // Stops Save from replacing a file whose entries were never loaded.
    unreadable_ = true;
    unread_ = error;
  }
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The search starts after the kind and its tab: in "i\tvolume\t7" the key ends at 8. A line
    // shorter than that finds nothing, so line[1] is not read beyond its end.
    const size_t keyEnd = line.find('\t', 2);
    if (keyEnd == std::string::npos || line[1] != '\t') continue;
    const std::string key = Unescape(line.substr(2, keyEnd - 2));
    const std::string value = Unescape(line.substr(keyEnd + 1));
    // A line of an unknown kind, or a number that does not parse, is left out, and the next write
    // drops it from the file.
    if (line[0] == kTextKind) {
      values_[key] = value;
    } else if (line[0] == kBytesKind) {
      values_[key] = std::vector<uint8_t>(value.begin(), value.end());
    } else if (int number = 0; line[0] == kIntKind &&
                               std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc()) {
      values_[key] = number;
    }
  }
  return lock;
}

// A value of another type counts as missing, so GetInt gives its default for a key that holds a
// text, although HasKey is true.
template <class T>
std::optional<T> Preferences::Get(std::string_view key) {
  const auto lock = LockAndLoad();
  const auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto lock = LockAndLoad();
  // Setting an equal value does not mark a change, which spares Save a write.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

bool Preferences::HasKey(std::string_view key) {
  const auto lock = LockAndLoad();
  return values_.contains(key);
}

std::vector<std::string> Preferences::Keys() {
  const auto lock = LockAndLoad();
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

int Preferences::GetInt(std::string_view key, int defaultValue) { return Get<int>(key).value_or(defaultValue); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key).value_or(std::string(defaultValue));
}

std::optional<std::vector<uint8_t>> Preferences::GetBytes(std::string_view key) {
  return Get<std::vector<uint8_t>>(key);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::SetBytes(std::string_view key, std::vector<uint8_t> value) { Set(key, std::move(value)); }

void Preferences::DeleteKey(std::string_view key) {
  const auto lock = LockAndLoad();
  // Or-ed in, because a key that was not there must not clear the mark of an earlier change.
  changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  const auto lock = LockAndLoad();
  // Must come before the clearing, which would leave nothing to tell whether there was a change.
  changed_ |= !values_.empty();
  values_.clear();
}

void Preferences::Save() {
  const auto lock = LockAndLoad();
  if (!changed_ || unreadable_) return;
  std::string text;
  for (const auto& [key, value] : values_) {
    if (const auto* number = std::get_if<int>(&value)) {
      text += Line(kIntKind, key, std::to_string(*number));
    } else if (const auto* string = std::get_if<std::string>(&value)) {
      text += Line(kTextKind, key, *string);
    } else {
      const auto& bytes = std::get<std::vector<uint8_t>>(value);
      text += Line(kBytesKind, key, std::string(bytes.begin(), bytes.end()));
    }
  }
  try {
    Files::WriteText(loadedFrom_, text);
  } catch (const FileWriteError& error) {
    // Only the first failure since the folder was loaded is kept for TakeUnkept. The values stay
    // marked as changed, so the next Save tries again.
    if (!std::exchange(failedBefore_, true)) unkept_ = error;
    return;
  }
  changed_ = false;
}

std::optional<FileWriteError> Preferences::TakeUnkept() {
  // Locks without loading, since a load from a new folder would wipe the error that is asked for.
  const std::lock_guard lock(mutex_);
  return std::exchange(unkept_, std::nullopt);
}

std::optional<std::filesystem::filesystem_error> Preferences::TakeUnread() {
  // Loads first, so a file that cannot be read is reported even when nothing else has been asked
  // yet. The error is handed out once.
  const auto lock = LockAndLoad();
  return std::exchange(unread_, std::nullopt);
}

}  // namespace velmo
