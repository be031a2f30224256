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
  // True for a language asked for on the command line: it holds for this run, and the language the player keeps
  // in the preferences stays as it was.
  virtual bool ForThisRunOnly() const { return false; }
};

// A locale chosen by a test or on the command line.
class FixedLocale : public Locale {
 public:
  FixedLocale(std::optional<std::string> language, std::optional<std::string> country, bool forThisRunOnly = false)
      : language_(std::move(language)), country_(std::move(country)), forThisRunOnly_(forThisRunOnly) {}

  std::optional<std::string> Language() const override { return language_; }
  std::optional<std::string> Country() const override { return country_; }
  bool ForThisRunOnly() const override { return forThisRunOnly_; }

 private:
  std::optional<std::string> language_;
  std::optional<std::string> country_;
  bool forThisRunOnly_;
};

}  // namespace velmo
