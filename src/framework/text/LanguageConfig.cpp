/*
 * Turns the text of a configuration into a ranked list of language entries and answers what
 * applies to a given code. Load walks the lines, SectionHeader decides which sections count for
 * this build, and ApplySetting stores each setting in the instance. GetLanguageSettings then
 * merges the matching entry, the global flag and the defaults of the build. Its answers go into
 * one cache that all instances share and that Load leaves alone, so an answer given before a Load
 * or a change of enable_ stays until ClearCache.
 */
#include "framework/text/LanguageConfig.h"

#include <mutex>

#include "framework/base/Regex.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

using Flag = LanguageConfig::Flag;

constexpr int kNoPriority = -1;
// The addend for file order runs from 1 to the number of entries, so a higher explicit priority
// wins over the order as long as the file lists at most 100 languages.
constexpr int kPriorityStep = 100;  // leaves room for the order within the file

std::mutex settingCacheMutex;
Dictionary<String, LanguageConfig::Settings> settingCache_;

// A header may name the build that it is for. One that names none counts only while no other has.
class SectionHeader {
 public:
  // Both "[global settings]" and "[global settings:en]" match: one optional character may stand
  // between the word and the build.
  explicit SectionHeader(const String& name)
      : pattern_(Concat(u"\\[\\s*", name, u"\\s*settings\\s*.?(ja|en|mu)?\\s*\\]"), true) {}

  // Whether the section applies; none when the line is no such header.
  std::optional<bool> Read(const String& line) {
    const RegexMatch match = pattern_.Match(line);
    if (!match) return std::nullopt;
    const String build = Config::LANGUAGE == Language::ENGLISH    ? u"en"
                         : Config::LANGUAGE == Language::JAPANESE ? u"ja"
                                                                  : u"mu";
    const String tag = match.Group(1).ToLowerAscii();
    // An untagged header does not shut out a later tagged one. In the "en" build, the headers
    // untagged, "ja", "en" and untagged give true, false, true and false.
    const bool applies = tag.IsEmpty() ? !taken_ : tag == build;
    taken_ |= applies;
    return applies;
  }

 private:
  Regex pattern_;
  bool taken_ = false;
};

}  // namespace

LanguageConfig::Settings::Settings(const String& code, int priority, Flag flag)
    : code_(code.ToLowerAscii().Trim()), priority_(priority), flag_(flag) {}

// The old entries go before the new ones are read, so a throw leaves those read up to the bad
// line, not yet ranked. version_ is not reset and outlives a file that gives none.
void LanguageConfig::Load(const Bytes& src) {
  static const Regex kConfigHeader(u"\\[\\s*config\\s*\\]", true);
  if (!src) return;
  settings_.Clear();
  flag_ = Flag::Empty;

  SectionHeader globalHeader(u"global");
  SectionHeader languageHeader(u"language");
  Section section = Section::None;
  int number = 0;
  for (const String& part : StringUtil::GetString(src).Split(u'\n')) {
    if (part.IsEmpty()) continue;
    ++number;
    const String line = part.Trim();
    if (line.IsEmpty() || line.StartsWith(u";")) continue;
    if (kConfigHeader.IsMatch(line)) {
      section = Section::Config;
    } else if (const auto global = globalHeader.Read(line)) {
      // A header for another build leads to None, where lines are skipped unchecked.
      section = *global ? Section::Global : Section::None;
    } else if (const auto language = languageHeader.Read(line)) {
      section = *language ? Section::Language : Section::None;
    } else if (section != Section::None && !ApplySetting(section, line)) {
      throw FormatException(Concat(u"Failed to load language setting.\r\n", number, u':', line.Replace(u'\t', u' ')));
    }
  }
  // Earlier entries get the larger addend. Three entries with priorities 1, 1 and 2 end at 103,
  // 102 and 201.
  for (int i = 0; i < settings_.Count(); ++i) settings_[i].priority_ += settings_.Count() - i;
}

// False makes Load throw. Unknown keys return true and are ignored, but a line without "=" is an
// error.
bool LanguageConfig::ApplySetting(Section section, const String& line) {
  static const Regex kSetting(u"([a-zA-Z0-9]+)\\s*=\\s*(.*)");
  const RegexMatch match = kSetting.Match(line);
  if (!match) return false;
  const String key = match.Group(1).ToLowerAscii();
  const String value = match.Group(2).Trim();
  const std::optional<int> number = TryReadInt(value);
  const std::optional<Flag> flag = TryReadFlag(value);

  if (section == Section::Config && key == u"version") {
    version_ = number.value_or(version_);
    return number.has_value();
  }
  if (section == Section::Global && key == u"flag") {
    flag_ = flag.value_or(flag_);
    return flag.has_value();
  }
  if (section != Section::Language) return true;
  if (key == u"code") {
    // "code=!fr" adds "fr" with Disable already set.
    settings_.Add({value.Replace(u"!", u""), kNoPriority, value.Contains(u'!') ? Flag::Disable : Flag::Empty});
  } else if (key == u"priority") {
    // A priority or flag belongs to the last code line, so one that comes before any code is an
    // error.
    if (!number || settings_.IsEmpty()) return false;
    settings_.Last().priority_ = *number * kPriorityStep;
  } else if (key == u"flag") {
    if (!flag || settings_.IsEmpty()) return false;
    Flag& own = settings_.Last().flag_;
    // Empty has all the low bits set and would swallow whatever is joined to it, so it is
    // replaced. A real flag is extended: Disable with "flag=switch" gives 4 | 1 = 5.
    own = own == Flag::Empty ? *flag : own | *flag;
  }
  return true;
}

std::optional<int> LanguageConfig::TryReadInt(const String& value) {
  return value.Trim().IsEmpty() ? -1 : markup::TryParseDecimal(value);
}

// One unknown word voids the whole value. "Switch|Create" gives 1 | 2 = 3.
std::optional<Flag> LanguageConfig::TryReadFlag(const String& value) {
  static const Dictionary<String, Flag> kWords{
      {u"switch", Flag::Switch}, {u"create", Flag::Create}, {u"disable", Flag::Disable}};
  if (value.IsEmpty()) return Flag::Empty;
  Flag flags = Flag::None;
  for (const String& word : StringUtil::Split(value.ToLowerAscii(), u"|", true)) {
    const Flag* flag = kWords.Find(word);
    if (!flag) return std::nullopt;
    flags = flags | *flag;
  }
  return flags;
}

LanguageConfig::Settings LanguageConfig::GetLanguageSettings(const String& code) const {
  // Held to the end, so nothing called below may come back here or to ClearCache: the mutex is not
  // recursive.
  const std::lock_guard lock(settingCacheMutex);
  if (const Settings* known = settingCache_.Find(code)) return *known;

  Settings result(code, kNoPriority, Flag::Empty);
  const String language = language_detail::LanguagePart(result.code_);
  // The exact code overrides its language, and a later entry an earlier one.
  for (const String& wanted : {language, String(result.code_)}) {
    for (const Settings& entry : settings_) {
      // The entry is taken whole. An "en-gb" entry without a flag does not inherit the flag of
      // "en", and a lookup answered by "en" carries that code.
      if (entry.code_ == wanted) result = entry;
    }
  }
  const Settings defaults = DefaultsFor(language).value_or(Settings(language, 0, Flag::None));
  if (result.priority_ == kNoPriority) result.priority_ = defaults.priority_;
  // Empty must not get out, since it would pass Check for Switch, Create and Disable alike. The
  // final None catches a global flag that is Empty too.
  for (const Flag fallback : {flag_, defaults.flag_, Flag::None}) {
    if (result.flag_ == Flag::Empty) result.flag_ = fallback;
  }
  return settingCache_.Add(code, result);
}

// None for a build that is neither Japanese nor English nor follows the locale.
std::optional<LanguageConfig::Settings> LanguageConfig::DefaultsFor(const String& language) const {
  constexpr int kFirst = 200;
  constexpr int kSecond = 100;
  const bool japanese = language == u"ja";
  const bool english = language == u"en";
  const bool followsLocale = Config::LANGUAGE == -1;
  const Settings withheld(language, 0, Flag::Disable);

  if (Config::LANGUAGE == Language::JAPANESE || (followsLocale && !Config::LANG_EN_ENABLE)) {
    return japanese ? Settings(language, enable_ ? kFirst : 0, Flag::None) : withheld;
  }
  if (!followsLocale && Config::LANGUAGE != Language::ENGLISH) return std::nullopt;

  const bool own = followsLocale ? (japanese && Language::Japanese()) || (english && Language::English()) : english;
  // With the container, a build that follows a Japanese locale with English enabled ranks "ja"
  // 200, "en" 100 and others 0, and all may be switched to.
  if (enable_) return Settings(language, own ? kFirst : japanese || english ? kSecond : 0, Flag::Switch | Flag::Create);
  return own ? Settings(language, followsLocale ? kFirst : 0, Flag::None) : withheld;
}

void LanguageConfig::ClearCache() {
  const std::lock_guard lock(settingCacheMutex);
  settingCache_.Clear();
}

}  // namespace velmo
