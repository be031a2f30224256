/*
 * Runs a test in a chosen locale with settings and files of its own. A scope object overrides
 * config switches, installs a fixed locale and resets the language, font and layout state, then
 * resets it all again with no locale on leaving. The fixture joins that to temporary folders, and
 * can add files to the asset folder or pack entries into one container.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/base/JLocale.h"
#include "framework/base/JavaPlugin.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Config.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "platform/Locale.h"
#include "support/TempPlayerFolder.h"

namespace velmo {

// Gives the process a locale and fresh language state until the scope ends.
class ScopedLanguage {
 public:
  // The config overrides are members, so they hold before this body runs and still hold while the
  // destructor resets.
  explicit ScopedLanguage(const std::string& language, const std::string& country = "") { Switch(language, country); }
  ~ScopedLanguage() { Reset(nullptr); }

  void Switch(const std::string& language, const std::string& country = "") {
    Reset(std::make_unique<FixedLocale>(language, country));
  }
  // As a language asked for on the command line.
  void SwitchForThisRun(const std::string& language, const std::string& country) {
    Reset(std::make_unique<FixedLocale>(language, country, true));
  }

 private:
  // The locale goes in first, so that what the later steps look up comes from it and not from the
  // one before.
  static void Reset(std::unique_ptr<Locale> locale) {
    Locale::Install(std::move(locale));
    // The device that answers for the locale is there while this scope holds the editor switch off.
    JavaPlugin::Init();
    JLocale::ForgetDefault();
    Language::InitStaticFields();
    Font::SetScale(100);
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  }

  ScopedValue<int> followLocale_{Config::LANGUAGE, -1};
  ScopedValue<bool> fullSize_{Config::LOCALIZE_FONT_SCALE, false};
  ScopedValue<bool> quiet_{Config::PRINT, false};
  ScopedValue<bool> device_{Config::ENGINE_EDITOR, false};
};

// English, with empty resource and player folders.
class LanguageFixture : public testing::Test {
 protected:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // Runs once the members are built, so the reader starts with the folders and the locale already
  // in place.
  LanguageFixture() { AssetReader::_init(); }

  static Bytes ToBytes(const std::string& text) { return Bytes::From(text); }

  static std::string Container(const Entries& entries) {
    // Four bytes, highest first: 258 becomes 00 00 01 02.
    const auto number = [](size_t n) {
      return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                         static_cast<char>(n)};
    };
    std::string names, offsets, sizes, block;
    for (const auto& [name, content] : entries) {
      names += number(name.size()) + name;
      // An offset leads to the entry's length prefix, while its size leaves those four bytes out.
      // Contents "xy" and "z" give offsets 0 and 6, sizes 2 and 1, and a block of 11 bytes.
      offsets += number(block.size());
      sizes += number(content.size());
      block += number(content.size()) + content;
    }
    return number(0) + number(block.size()) + number(entries.size()) + names + offsets + sizes +
           std::string(entries.size(), '\0') + block;
  }

  void Ship(const String& name, const std::string& content) const {
    assets_.Add(Concat(Config::ROOT_FOLDER, Config::ConvertExtension(name)).ToUtf8(), content);
  }

  // Members are destroyed in reverse, so the language state is reset while both folders still
  // exist.
  TempPlayerFolder player_;
  TempAssetFolder assets_;
  ScopedLanguage language_{"en", "US"};
};

}  // namespace velmo
