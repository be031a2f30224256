// The current language, and the state that the other topics read.

#include "framework/text/Language.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/base/JLocale.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/Storage.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/LanguageState.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

constexpr int kUnset = LanguageState::kUnset;

// Products whose package name does not tell their language.
constexpr int kJapaneseOnlyProduct = 8;
constexpr int kAllLanguagesProduct = 122;

// Get is asked for every drawn text, so both of its answers are kept outside the lock.
std::atomic<int> language_ = kUnset;
// Mirrors `priorityLanguage_` of the published state; Change sets both under one lock.
std::atomic<int> publishedPriority = kUnset;

std::mutex stateMutex;

// Call with `stateMutex` held. The object is never deleted, so it can still be read while statics
// are being destroyed.
LanguageState::Snapshot& Published() {
  static auto& state = *new LanguageState::Snapshot(std::make_shared<LanguageState>());
  return state;
}

bool CodeStartsWith(std::initializer_list<std::u16string_view> prefixes) {
  const String code = Language::GetLanguageCode().ToLowerAscii();
  return std::ranges::any_of(prefixes, [&](std::u16string_view prefix) { return code.View().starts_with(prefix); });
}

}  // namespace

// The caller shares ownership, so its snapshot stays alive and unchanged while Change publishes
// another.
LanguageState::Snapshot LanguageState::Current() {
  const std::lock_guard lock(stateMutex);
  return Published();
}

void LanguageState::Publish(Snapshot state) {
  Change([&](LanguageState& next) { next = *state; });
}

// Alters a copy and swaps it in, so a snapshot is either the old state or the new one. If `change`
// throws, nothing is published. `change` must not call Change or Publish itself, as their lock is
// already held.
void LanguageState::Change(const std::function<void(LanguageState&)>& change) {
  static std::mutex writerMutex;
  // Held from the copy to the swap; otherwise two writers could start from the same state and one
  // change would be lost.
  const std::lock_guard writing(writerMutex);
  const auto next = std::make_shared<LanguageState>(*Current());
  change(*next);
  {
    const std::lock_guard lock(stateMutex);
    publishedPriority = next->priorityLanguage_;
    Published() = next;
  }
  // Comes after the swap: cleared earlier, the cache could fill again from the old state.
  language_detail::ClearTranslationCache();
}

namespace language_detail {

Bytes ReadResource(const String& name) { return Storage::Read(Storage::MEDIA_RESOURCE, false, name); }

Bytes RequireResource(const String& name) {
  Bytes data = ReadResource(name);
  if (!data) throw FileNotFoundException();
  return data;
}

Ref<JarInflater> OpenContainer(const String& name) {
  const Bytes data = ReadResource(name);
  return data ? New<JarInflater>(data) : nullptr;
}

String LanguagePart(const String& code) { return code.Split(u'-')[0]; }

String EditorPreference(const String& key) { return Config::ENGINE_EDITOR ? PlayerPrefs::GetString(key) : u""; }

// The next Get works the answer out again; a priority language still comes first.
void ForgetResolvedLanguage() { language_ = kUnset; }

}  // namespace language_detail

// A priority language wins over the resolved one, which comes from the configuration or the
// default locale and is then kept until ForgetResolvedLanguage.
int Language::Get() {
  if (const int priority = publishedPriority; priority != kUnset) return priority;
  if (const int known = language_; known != kUnset) return known;
  if (Config::LANGUAGE != kUnset) return language_ = Config::LANGUAGE;
  return language_ = Config::LANG_EN_ENABLE && Config::TRANSLATE ? Get(JLocale::GetDefault()) : JAPANESE;
}

int Language::Get(const JLocale& locale) {
  if (const int priority = publishedPriority; priority != kUnset) return priority;
  // Every locale but the two Japanese ones counts as English; finer distinctions come from the
  // language code.
  return locale == JLocale::JAPAN || locale == JLocale::JAPANESE ? JAPANESE : ENGLISH;
}

String Language::GetLanguageCode() {
  const String code = LanguageState::Current()->langPackCode_;
  if (!code.IsNullOrEmpty()) return code;
  return Japanese() ? u"ja-JP" : u"en-US";
}

Language::Languages Language::GetLanguage() {
  using enum Languages;
  constexpr std::pair<std::u16string_view, Languages> kByPrefix[] = {
      {u"ja", Japanese}, {u"en", English}, {u"ko", Korean},  {u"th", Thai},       {u"fr", French},
      {u"de", German},   {u"it", Italian}, {u"es", Spanish}, {u"pt", Portuguese}, {u"ru", Russian},
      {u"ar", Arabic},   {u"hi", Hindi},   {u"tr", Turkish}, {u"id", Indonesia},  {u"zh", TraditionalChinese}};
  const String code = GetLanguageCode().ToLowerAscii();
  // Tested before the table, whose "zh" sends other Chinese codes, such as "zh-TW", to
  // TraditionalChinese.
  if (code == u"zh-cn") return Chinese;
  for (const auto& [prefix, language] : kByPrefix) {
    if (code.View().starts_with(prefix)) return language;
  }
  return Other;
}

// The suffix of the package name decides, then the product. Without a name, or for the product in
// all languages, the display language does; it is also the last resort.
bool Language::JapanesePackage() {
  const String name = VelmoPlugin::GetPackageName();
  if (name.IsNull() || Config::PID == kAllLanguagesProduct) return Japanese();
  if (name.EndsWith(u"ja") || name.EndsWith(u"jaL")) return true;
  if (name.EndsWith(u"en") || name.EndsWith(u"enL")) return false;
  return Config::PID == kJapaneseOnlyProduct || Japanese();
}

// This test and the two below overlap only in part: "ko-KR" passes here and as Wakachi but not for
// the text layout, while "th-TH" passes for the text layout alone.
bool Language::IsJapaneseStyleCalendar() { return CodeStartsWith({u"ja", u"zh", u"ko"}); }

bool Language::IsWakachiStyle() { return !CodeStartsWith({u"ja", u"zh", u"th"}); }

bool Language::IsJapaneseStyleTextLayout() { return CodeStartsWith({u"ja", u"zh", u"th", u"ar"}); }

bool Language::IsUSA() { return !Japanese() && GetLanguageCode() == u"en-US" && TranslateEnable(); }

bool Language::IsShortWords() { return Japanese() || LanguageState::Current()->langPackScale_ >= 100; }

// Both emulation tests read the same preference, so at most one of them is true.
bool Language::IsJoystickEmulation() { return language_detail::EditorPreference(u"JOYSTICK_EMULATION") == u"joystick"; }

bool Language::IsKeyboardEmulation() { return language_detail::EditorPreference(u"JOYSTICK_EMULATION") == u"keyboard"; }

bool Language::TranslateEnable() { return LanguageState::Current()->translateEnable_; }

void Language::SetTranslateEnable(bool enable) {
  if (enable == TranslateEnable()) return;
  LanguageState::Change([&](LanguageState& state) { state.translateEnable_ = enable; });
  // Cleared after the change, so that layouts made from now on follow the new setting.
  TextLayout::ClearCache();
}

String Language::GetFolder(int language) {
  // In the order of JAPANESE and ENGLISH, which serve as indexes.
  static const String FOLDERS[] = {u"Japanese.lproj", u"English.lproj"};
  CheckIndex(language, static_cast<int>(std::size(FOLDERS)));
  return FOLDERS[language];
}

// Each of these getters takes its own snapshot, so a Change may fall between two calls. Take
// LanguageState::Current once where values must belong together.
Array<String> Language::GetLanguagePackFolders() { return LanguageState::Current()->langPackFolders_; }

String Language::GetLanguagePackFile() { return LanguageState::Current()->langPackFile_; }

String Language::GetLanguagePackTitle() { return LanguageState::Current()->langPackTitle_; }

String Language::GetLanguagePackAuthor() { return LanguageState::Current()->langPackAuthor_; }

}  // namespace velmo
