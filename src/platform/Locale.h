#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmo {

// The user's language and country. The default reads LC_ALL, LC_MESSAGES and LANG. Usable from any thread.
class Locale {
 public:
  virtual ~Locale() = default;

  static Locale& Current();
  // Null brings the environment's locale back.
  static void Install(std::unique_ptr<Locale> locale);

  // A lower-case code such as "ja"; nothing when it cannot be told.
  virtual std::optional<std::string> Language() const = 0;
  // An upper-case code such as "JP", empty for a locale without a country; nothing when it cannot be told.
  virtual std::optional<std::string> Country() const = 0;
};

// A locale chosen by a test or on the command line.
class FixedLocale : public Locale {
 public:
  FixedLocale(std::optional<std::string> language, std::optional<std::string> country)
      : language_(std::move(language)), country_(std::move(country)) {}

  std::optional<std::string> Language() const override { return language_; }
  std::optional<std::string> Country() const override { return country_; }

 private:
  std::optional<std::string> language_;
  std::optional<std::string> country_;
};

}  // namespace velmo
