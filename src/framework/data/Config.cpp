/*
 * Fills the switches of Config from a game's configuration and derives the service addresses from
 * them. A table pairs each listed switch's name with a pointer to its variable; Create, Snapshot
 * and Restore all work through it. Create has to run before Init, because the addresses are built
 * from values such as the product id, the application type and the debug flag. Hosts come from the
 * platform settings, and a host that is empty leaves the addresses built on it empty too.
 */
#include "framework/data/Config.h"

#include <mutex>

#include "framework/app/ActionReplay.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/IApplication.h"
#include "framework/base/DateTime.h"
#include "framework/base/JSystem.h"
#include "framework/base/ReflectionUtil.h"
#include "framework/base/Regex.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

// Ties a name to the static variable behind it, so that values can be read and written by name.
struct Switch {
  String name;
  std::variant<bool*, int*, String*> variable;

  Config::Value Get() const {
    return std::visit([](const auto* pointer) { return Config::Value(*pointer); }, variable);
  }
  void Set(const Config::Value& value) const {
    // Value and the pointer variant list bool, int and String in the same order, so equal indices
    // mean equal types. Reordering either one breaks this check and the std::get below.
    if (value.index() != variable.index()) throw ArgumentException(Concat(u"Config : wrong type for ", name));
    std::visit([&]<class T>(T* pointer) { *pointer = std::get<T>(value); }, variable);
  }
};

// Takes the name from the field itself, so the two cannot drift apart. A switch left out of the
// table is ignored by Create and absent from Snapshot.
#define SWITCH(name) \
  { u"" #name, &Config::name }
// clang-format off
const Switch kSwitches[] = {
    SWITCH(APPLI_TYPE), SWITCH(BUILD_TYPE), SWITCH(APPLI_VERSION), SWITCH(PID), SWITCH(PID_NAME), SWITCH(APPLI_NAME),
    SWITCH(APPLI_TITLE), SWITCH(OUTPUT_CSV_NAME), SWITCH(BUILD_TIMESTAMP), SWITCH(MAINPRODUCT_ID),
    SWITCH(RATING_CERTIFICATION), SWITCH(FRAMEWORK), SWITCH(MULTIPLE_PACKAGE), SWITCH(USE_FORMEDITOR),
    SWITCH(ROOT_FOLDER), SWITCH(ENGINE_EDITOR), SWITCH(USE_STEAM), SWITCH(ICLOUD), SWITCH(ICLOUD_V2),
    SWITCH(OLD_SAVENAME), SWITCH(SCREEN_ROTATION), SWITCH(LANDSCAPE_GAME), SWITCH(FULLSCREEN),
    SWITCH(FREE_ASPECT_ENABLE), SWITCH(JOYSTICK_ENABLE), SWITCH(NUMPADCONTROL), SWITCH(FAST_BRIGHTNESS),
    SWITCH(SAFEAREA_TYPE_BOTTOM), SWITCH(SPLASH), SWITCH(LOWDEPTH_TEST), SWITCH(TOUCH_EFFECT_FPS), SWITCH(DEBUG),
    SWITCH(PTW), SWITCH(PRINT), SWITCH(COUNT_ENABLE), SWITCH(USE_UNUSE_CHECK), SWITCH(DEBUG_SEND_SC),
    SWITCH(DEBUG_CMD_DEV), SWITCH(SHOW_DEBUG), SWITCH(SHOW_FPS), SWITCH(SHOW_MEM), SWITCH(MUTE_SE),
    SWITCH(FPS_UNLIMITED), SWITCH(SHOW_GUIDEPOINT), SWITCH(DEBUG_SLOW), SWITCH(DEBUG_FAST), SWITCH(DEBUG_MONEYUP),
    SWITCH(LOG_COMPRESS), SWITCH(LOG_TAPJOY), SWITCH(LOG_STORE), SWITCH(TRACE_URL), SWITCH(DEBUG_UID), SWITCH(UID),
    SWITCH(LANGUAGE), SWITCH(TRANSLATE), SWITCH(LOCALIZE_FONT_SCALE), SWITCH(ASIA_FONT_SCALE),
    SWITCH(SAVEDATA_LOCALIZE), SWITCH(MU_VC_APPEND_JA), SWITCH(LANG_EN_ENABLE), SWITCH(LANG_CN_ENABLE),
    SWITCH(LANG_TW_ENABLE), SWITCH(LANG_HK_ENABLE), SWITCH(LANG_KR_ENABLE), SWITCH(LANG_TH_ENABLE),
    SWITCH(LANG_FR_ENABLE), SWITCH(LANG_DE_ENABLE), SWITCH(LANG_IT_ENABLE), SWITCH(LANG_ES_ENABLE),
    SWITCH(LANG_PT_ENABLE), SWITCH(LANG_RU_ENABLE), SWITCH(LANG_AR_ENABLE), SWITCH(LANG_HI_ENABLE),
    SWITCH(LANG_TR_ENABLE), SWITCH(LANG_ID_ENABLE), SWITCH(FORM_LANGUAGESELECT), SWITCH(CSV_ID), SWITCH(CSV_NAMES),
    SWITCH(USE_HEAP_STORAGE), SWITCH(USE_MEMORY), SWITCH(USE_MEXA_UNIT1), SWITCH(MULTI_USER_ENABLE),
    SWITCH(FAST_LOADER), SWITCH(GUI_INPUTPANEL), SWITCH(GUI_DIALOG), SWITCH(CHECK_NGWORD_PANEL),
    SWITCH(ADMOB_ENABLE), SWITCH(AD_UNIT_ID), SWITCH(AD_SIZE), SWITCH(AD_LOCATION), SWITCH(USE_ADVERTISING_ID),
    SWITCH(INTERNET), SWITCH(HTTPS), SWITCH(POST_MARK), SWITCH(CLOCK_RECEIVER_ENABLE), SWITCH(JUMP_TO_PLAY_STORE),
    SWITCH(CGI_COMMON_QUERY), SWITCH(SPOUT_SWITCH), SWITCH(VELMO_ACOUNT_SERVER), SWITCH(NUMB_SERVER),
    SWITCH(VELMO_NOTIFICATION_SERVER), SWITCH(URL_RANKING), SWITCH(URL_REGIST_SCORE), SWITCH(URL_GET_SCORE),
    SWITCH(URL_DATA), SWITCH(URL_SITE), SWITCH(URL_VERSIONUP), SWITCH(URL_SP), SWITCH(URL_PACKAGE),
    SWITCH(URL_REVIEW), SWITCH(URL_PHP),
};

// The switches that belong to the root application alone.
const String SKIP_OVERRIDE_STATIC_FIELD_NAMES[] = {
    u"DEBUG", u"PTW", u"COUNT_ENABLE", u"PRINT", u"USE_UNUSE_CHECK", u"NUMPADCONTROL", u"ENGINE_EDITOR", u"AD_UNIT_ID",
    u"DEBUG_SEND_SC", u"DEBUG_CMD_DEV", u"SHOW_DEBUG", u"SHOW_FPS", u"SHOW_MEM", u"MUTE_SE", u"FPS_UNLIMITED",
    u"SHOW_GUIDEPOINT", u"DEBUG_SLOW", u"DEBUG_FAST", u"DEBUG_MONEYUP", u"MU_VC_APPEND_JA",
};
// clang-format on
#undef SWITCH

// An unknown name is dropped silently, but a known one with a value of the wrong type throws.
void Assign(const String& name, const Config::Value& value) {
  const Switch* found = std::ranges::find(kSwitches, name, &Switch::name);
  if (found != std::end(kSwitches)) found->Set(value);
}

// "26/1/13 18:09"
String LocalTimestamp() {
  const DateTime now = DateTime::FromUnixMillis(JSystem::CurrentTimeMillis()).ToLocalTime();
  const auto twoDigits = [](int value) { return StringUtil::Format(value % 100, 2, u'0'); };
  return Concat(twoDigits(now.Year()), u'/', now.Month(), u'/', now.Day(), u' ', twoDigits(now.Hour()), u':',
                twoDigits(now.Minute()));
}

// Runs after the configuration has been copied, so the language chosen in the editor wins over the
// configured one. An unrecognised choice keeps LANGUAGE as it is, and a timestamp is made up only
// if none was configured.
void ApplyEditorChoices(const Config::Values& config) {
  const Dictionary<String, int> languages = {{u"mu", -1}, {u"ja", Language::JAPANESE}, {u"en", Language::ENGLISH}};
  Config::LANGUAGE = languages.GetOrDefault(PlayerPrefs::GetString(u"BUILD_EMULATION"), Config::LANGUAGE);
  if (Config::BUILD_TIMESTAMP.IsNullOrEmpty()) Config::BUILD_TIMESTAMP = LocalTimestamp();
  // Create skips this name in its loop; here is the one place where it takes effect.
  if (const Config::Value* type = config.Find(u"APPLI_TYPE")) Assign(u"APPLI_TYPE", *type);
}

String Host(std::string_view name) {
  return String::FromUtf8(CallPlatform([&] { return Settings::Current()->Host(name); }));
}

// An address below a base. Without the base it is empty, so that its path is never mistaken for a host.
template <class... Parts>
String Below(const String& base, const Parts&... parts) {
  if (base.IsNullOrEmpty()) return u"";
  return Concat(base, base.EndsWith(u"/") ? "" : "/", parts...);
}

// An empty page stays empty instead of turning into a bare query.
String WithQuery(const String& page, const String& query) { return page.IsEmpty() ? page : Concat(page, u'?', query); }

void DerivePackageAddresses(const String& sourceUrl) {
  constexpr int kSchemeLength = 8;  // Far enough to pass the slashes of "http://" and "https://".
  // With the default id and name, the modern types get "gm25/tv_android_ja.jar" below the package
  // host; the older ones use the source address.
  const String package = Config::IsModernAppliType()
                             ? Below(Host("package"), u"gm", Config::PID, u'/', Config::APPLI_NAME, u".jar")
                             : Concat(sourceUrl);
  // Keeps everything up to the last slash. A package without a slash gives an empty base, which in
  // turn empties every address built on it.
  const String base = package.Substring(0, package.LastIndexOf(u'/') + 1);
  // Cuts after the first slash behind the host name. The minimum keeps the starting index inside a
  // base shorter than the scheme.
  const String root = base.Substring(0, base.IndexOf(u'/', std::min(kSchemeLength, base.Length())) + 1);
  // On Android the scripts lie beside the package; for the other types they are in a cgi folder
  // two levels up.
  const String cgi = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ? base : Below(base, u"../../cgi/");
  const String query = Concat(Config::CGI_COMMON_QUERY, u"&pid=", Config::PID);

  Config::URL_PACKAGE = package;
  Config::URL_RANKING = Below(cgi, u"ranking.php?", query);
  Config::URL_REGIST_SCORE = Below(cgi, u"regist_score.php?", query);
  Config::URL_GET_SCORE = Below(cgi, u"get_score.php?", query);
  Config::URL_DATA = Below(base, u"903/");
  Config::URL_SITE = Below(root, u'?', Config::CGI_COMMON_QUERY, u"&from=gm", Config::PID);
  Config::URL_SP = Below(base, u"save.php?", query);
  Config::URL_PHP = Below(base, u"php/");
}

// The store folder comes before the language folder: "amazon/" in a package that is not Japanese,
// with id 25, gives "amazon/en/?pid=25&from=on50" below the portal.
String PortalPage(const String& portal, const char* storeFolder) {
  if (portal.IsEmpty()) return portal;
  return Below(portal, storeFolder, Language::JapanesePackage() ? "" : "en/", u"?pid=", Config::PID, u"&from=on50");
}

String SiteAddress() {
  const int build = Config::BUILD_TYPE;
  switch (Config::APPLI_TYPE) {
    case Config::APPLITYPE_ANDROID:
      if (build == Config::BUILDTYPE_SUGO) return Host(Config::DEBUG ? "carrier_portal_dev" : "carrier_portal");
      return PortalPage(Host("android_portal"), build == Config::BUILDTYPE_AMAZON ? "amazon/"
                                                : build == Config::BUILDTYPE_AU   ? "au/"
                                                                                  : "");
    case Config::APPLITYPE_IPHONE:
      return PortalPage(Host("iphone_portal"), "");
    case Config::APPLITYPE_STEAM:
      return Host("desktop_store");
    default:
      // The older phones keep the address that DerivePackageAddresses has just stored, which is
      // why Init calls that first.
      return Config::URL_SITE;
  }
}

void DeriveServiceAddresses() {
  Config::URL_REVIEW = WithQuery(Host("review"), Concat(u"gid=", Config::PID, u"&action=write-review"));
  // A replay mode other than None also selects the development account host, even in a release
  // build. The notification host below depends on DEBUG alone.
  const bool testAccounts = Config::DEBUG || ActionReplay::Mode() != ActionReplay::Modes::None;
  const String account = Host(testAccounts ? "account_dev" : "account");
  Config::VELMO_ACOUNT_SERVER = Below(account, u"web/");
  Config::NUMB_SERVER = Below(account, u"ncmb/");
  Config::VELMO_NOTIFICATION_SERVER =
      Below(Host(Config::DEBUG ? "service_dev" : "notification"), u"android/notification/cgi/");
}

// The developer names the build target in "config.inf", as in "platform = NSwitch".
void ChooseEditorPlatform() {
  // The index found is cast to Platforms, so the order must match that enum: "NSwitch" is 2 in
  // both. A name not listed leaves the earlier choice in place.
  const Array<String> names = {u"Android", u"iOS", u"NSwitch", u"PS4", u"x86"};
  if (const int platform = names.IndexOf(Config::GetConfigValue(u"platform")); platform >= 0) {
    Config::editorPlatform_ = platform;
  }
}

bool HoldsFormEditorKit() {
  const ReflectionUtil::Package* kit = ReflectionUtil::FindPackage(Config::kFormEditorPackage);
  return kit && kit->ContainsKey(Config::kFormEditorClass);
}

}  // namespace

// Switches that the configuration does not name keep their present values. A value of the wrong
// type throws midway, with the entries before it already applied.
void Config::Create(const Values* config) {
  if (!config) return;
  // Set before the loop, so a value in the configuration itself would replace it.
  USE_FORMEDITOR = HoldsFormEditorKit();
  for (const auto& [name, value] : *config) {
    const bool rootOnly = std::ranges::count(SKIP_OVERRIDE_STATIC_FIELD_NAMES, name) > 0;
    if (name == u"APPLI_TYPE" || (rootOnly && !ApplicationManager::IsRootApplication())) continue;
    Assign(name, value);
  }
  // Tested after the loop, as the root application's configuration may have changed ENGINE_EDITOR
  // or DEBUG.
  if (ENGINE_EDITOR) ApplyEditorChoices(*config);
  if (DEBUG) {
    for (const Switch& entry : kSwitches) {
      // The underscore keeps LANGUAGE out, which is an int and would throw when set to true.
      if (entry.name.StartsWith(u"LANG_")) entry.Set(true);
    }
  }
}

String Config::GetHost(std::string_view name) { return Host(name); }

String Config::GetSetting(std::string_view name) {
  return String::FromUtf8(CallPlatform([&] { return Settings::Current()->Text(name); }));
}

void Config::Init(const String& sourceUrl) {
  DerivePackageAddresses(sourceUrl);
  // Overwrites the site address from the step before, except for the older phones.
  URL_SITE = SiteAddress();
  DeriveServiceAddresses();
  if (BUILD_TYPE == BUILDTYPE_HATCH) GUI_INPUTPANEL = GUI_DIALOG = FORM_LANGUAGESELECT = true;
  if (ENGINE_EDITOR) ChooseEditorPlatform();
  // Has to follow ChooseEditorPlatform, since IsConsole depends on the platform picked there.
  if (IsConsole()) SCREEN_ROTATION = false;
}

// Covers the switches in the table only; the draw statistics and the editor's platform are not
// included.
Config::Values Config::Snapshot() {
  Values values;
  for (const Switch& entry : kSwitches) values.Add(entry.name, entry.Get());
  return values;
}

// Also puts back APPLI_TYPE and the debugging switches, whichever application is running. Switches
// missing from the values stay untouched.
void Config::Restore(const Values& values) {
  for (const auto& [name, value] : values) Assign(name, value);
}

// Asks for the property once and keeps the answer. The lock lets several threads make the first
// call together; a null answer is not kept, so the next call asks again.
String Config::GetPlatform() {
  static std::mutex mutex;
  static String platform_;
  const std::lock_guard lock(mutex);
  if (platform_.IsNull()) platform_ = IApplication::GetProperty(u"microedition.platform");
  return platform_;
}

// Null and the names used by the older application types come back unchanged.
String Config::ConvertExtension(const String& file) {
  if (file.IsNull() || !IsModernAppliType()) return file;
  return file.Replace(u".gif", u".png").Replace(u".mld", u".ogg");
}

// Reads the file anew on each call. The key becomes part of the pattern as it stands, so it should
// be a plain word.
String Config::GetConfigValue(const String& key) {
  const auto text = CallPlatform<IOException>([] { return Files::ReadText(Files::DataFolder() / "config.inf"); });
  if (!text) return nullptr;
  // The (?m) makes ^ and $ match at each line. The value may hold letters and digits only:
  // "platform = PS4" gives "PS4", while "platform = PS-4" does not match and gives null.
  const RegexMatch line =
      Regex(Concat(u"(?m)^\\s*", key, u"\\s*=\\s*([a-zA-Z0-9]+)\\s*$")).Match(String::FromUtf8(*text));
  return line ? line.Group(1) : nullptr;
}

}  // namespace velmo
