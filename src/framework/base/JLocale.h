#pragma once

#include "framework/base/String.h"

namespace velmo {

// A language code and a country code. Neither is ever null; the country may be empty.
class JLocale {
 public:
  static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN, GERMANY, ITALIAN, ITALY,
      JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE, TAIWAN, TRADITIONAL_CHINESE, UK, US;

  constexpr explicit JLocale(const String& language, const String& country = u"")
      : language_(language.IsNull() ? String(u"") : language), country_(country.IsNull() ? String(u"") : country) {}

  // The device's locale, asked once and then kept.
  static JLocale GetDefault();
  // Makes GetDefault ask again, after another platform Locale was installed.
  static void ForgetDefault();

  const String& GetLanguage() const { return language_; }
  const String& GetCountry() const { return country_; }
  bool Equals(const JLocale& other) const { return *this == other; }
  bool operator==(const JLocale&) const = default;
  // "ja-JP", or the language alone.
  String ToString() const { return country_.IsEmpty() ? language_ : Concat(language_, u'-', country_); }

  String language_;
  String country_;
};

}  // namespace velmo
