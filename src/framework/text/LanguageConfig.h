#pragma once

#include <optional>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

// The "config.inf" of the language-pack container: how languages rank, and which are offered. Main thread only.
class LanguageConfig {
 public:
  // A bit set; Empty means "not given".
  enum class Flag { None = 0, Switch = 1, Create = 2, Disable = 4, Empty = 255 };
  friend constexpr Flag operator|(Flag a, Flag b) {
    return static_cast<Flag>(static_cast<int>(a) | static_cast<int>(b));
  }

  struct Settings {
    Settings(const String& code, int priority, Flag flag);
    bool Check(Flag flag) const { return (static_cast<int>(flag_) & static_cast<int>(flag)) != 0; }

    String code_;   // lower case
    int priority_;  // higher ranks first
    Flag flag_;
  };

  // Does nothing for null. Throws at the first bad line, naming it.
  void Load(const Bytes& src);
  // The entry for the code, else for its language part, completed from the build's defaults.
  Settings GetLanguageSettings(const String& code) const;
  // Forgets the answers of GetLanguageSettings, which all configurations share.
  static void ClearCache();

  static std::optional<int> TryReadInt(const String& value);
  static std::optional<Flag> TryReadFlag(const String& value);

  int version_ = 0;
  Flag flag_ = Flag::Empty;
  List<Settings> settings_;
  bool switchable_ = false;  // some offered pack has Switch
  bool creatable_ = false;   // some offered pack has Create
  bool enable_ = false;      // the container exists

 private:
  enum class Section { None, Config, Global, Language };

  bool ApplySetting(Section section, const String& line);
  std::optional<Settings> DefaultsFor(const String& language) const;
};

}  // namespace velmo
