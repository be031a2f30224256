/*
 * Answers the user's language and country from environment variables, looked up again on each
 * call, and leaves the choice of the current locale to Slot.
 */
#include "platform/Locale.h"

#include <cstdlib>

#include "platform/Replaceable.h"

namespace velmo {
namespace {

// The locale's name without its code set and modifier: "ja_JP" for "ja_JP.UTF-8".
std::string EnvironmentName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string name = value;
    name = name.substr(0, name.find_first_of(".@"));
    // The first variable with a value decides: LC_ALL=C gives en_US even when LANG is ja_JP.UTF-8.
    if (name.empty() || name == "C" || name == "POSIX") break;
    return name;
  }
  return "en_US";
}

class EnvironmentLocale : public Locale {
 public:
  std::optional<std::string> Language() const override {
    const std::string name = EnvironmentName();
    // Without an underscore, find returns npos and substr keeps the whole name: "ja" stays "ja".
    return name.substr(0, name.find('_'));
  }

  std::optional<std::string> Country() const override {
    const std::string name = EnvironmentName();
    const size_t separator = name.find('_');
    return separator == std::string::npos ? "" : name.substr(separator + 1);
  }
};

using Slot = Replaceable<Locale, EnvironmentLocale>;

}  // namespace

Locale& Locale::Current() { return Slot::Current(); }

void Locale::Install(std::unique_ptr<Locale> locale) { Slot::Install(std::move(locale)); }

}  // namespace velmo
