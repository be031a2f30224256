/*
 * Defines the named locales and keeps the default one, which is looked up on the first GetDefault
 * and held until ForgetDefault drops it. Both take the same lock, so threads share one lookup.
 */
#include "framework/base/JLocale.h"

#include <mutex>
#include <optional>

#include "framework/base/Exception.h"
#include "framework/base/JavaPlugin.h"
#include "framework/data/Config.h"
#include "platform/Preferences.h"

namespace velmo {
namespace {

std::mutex defaultLocaleLock;
std::optional<JLocale> defaultLocale;

// In the editor, a preference such as "ja-JP" stands in for the device.
Array<String> AskLanguageAndCountry() {
  if (Config::ENGINE_EDITOR) {
    const std::string emulated = CallPlatform([] { return Preferences::Current().GetString("LANGUAGE_EMULATION"); });
    // "ja-JP" is split into "ja" and "JP"; an empty preference falls through to the device.
    if (!emulated.empty()) return String::FromUtf8(emulated).Split(u'-');
  }
  return JavaPlugin::GetDefaultLocale();
}

}  // namespace

const JLocale JLocale::CANADA(u"en", u"CA");
const JLocale JLocale::CANADA_FRENCH(u"fr", u"CA");
const JLocale JLocale::CHINA(u"zh", u"CN");
const JLocale JLocale::CHINESE(u"zh");
const JLocale JLocale::ENGLISH(u"en");
const JLocale JLocale::FRANCE(u"fr", u"FR");
const JLocale JLocale::FRENCH(u"fr");
const JLocale JLocale::GERMAN(u"de");
const JLocale JLocale::GERMANY(u"de", u"DE");
const JLocale JLocale::ITALIAN(u"it");
const JLocale JLocale::ITALY(u"it", u"IT");
const JLocale JLocale::JAPAN(u"ja", u"JP");
const JLocale JLocale::JAPANESE(u"ja");
const JLocale JLocale::KOREA(u"ko", u"KR");
const JLocale JLocale::KOREAN(u"ko");
const JLocale JLocale::PRC(u"zh", u"CN");
// Both codes are empty here, so its text is empty as well.
const JLocale JLocale::ROOT(u"");
const JLocale JLocale::SIMPLIFIED_CHINESE(u"zh", u"CN");
const JLocale JLocale::TAIWAN(u"zh", u"TW");
const JLocale JLocale::TRADITIONAL_CHINESE(u"zh", u"TW");
const JLocale JLocale::UK(u"en", u"GB");
const JLocale JLocale::US(u"en", u"US");

JLocale JLocale::GetDefault() {
  std::lock_guard lock(defaultLocaleLock);
  if (!defaultLocale) {
    // The lock stays held during the lookup, so other callers wait for its answer. If the lookup
    // throws, nothing is stored and the next call asks again.
    const Array<String> codes = AskLanguageAndCountry();
    // Both entries are read, so the lookup has to deliver a language and a country.
    defaultLocale.emplace(codes[0], codes[1]);
  }
  // Returns a copy, which stays valid after ForgetDefault.
  return *defaultLocale;
}

void JLocale::ForgetDefault() {
  std::lock_guard lock(defaultLocaleLock);
  defaultLocale.reset();
}

}  // namespace velmo
