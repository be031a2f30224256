// Which language packs are offered, which one is chosen at start-up, and switching between them.

#include "framework/app/ActionReplay.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/Storage.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/AnalyticsTracker.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"
#include "platform/Locale.h"

namespace velmo {
namespace {

using namespace language_detail;
using Flag = LanguageConfig::Flag;
using PackEntry = Language::PackEntry;

// Milliseconds. ListPacks holds for this long after its error dialog, and LoadBuiltInPack waits as
// long on Xbox before it loads.
constexpr int kPauseMillis = 1000;
constexpr int kNewMarkFrames = 16;

// Main thread only.
struct Catalog {
  // ListPacks resets and fills this from config.inf. Init then ORs the flags of the offered packs
  // into switchable_ and creatable_.
  LanguageConfig langConfig_;
  bool listed = false;
  // The packs on offer, highest priority first once RankPacks has run. Its count is also what the
  // new-language mark compares with the stored one.
  List<PackEntry> systemLangPackFiles_;
  // Packs that RankPacks took off the offer. MayKeep looks here so that a stored choice which has
  // since been disabled is dropped.
  List<PackEntry> disableLangPackFiles_;
  // When set, LoadTranslateTable calls this instead of reading the base tables from their
  // container.
  std::function<void()> translateTableMethod_;
  Subscription cacheExpiry;
  bool initialized_ = false;  // switches count as the player's own from then on
  int newState_ = Language::LANGUAGENEW_STATE_INIT;
  int newFrame_ = 0;
};

// The object is allocated once and not deleted, so code that runs while the program shuts down can
// still reach it.
Catalog& TheCatalog() {
  static Catalog& catalog = *new Catalog;
  return catalog;
}

void ShowError(int kind, const String& title, const String& text) {
  const auto dialog = New<Dialog>(kind, title);
  dialog->SetText(text);
  dialog->ShowSelection();
}

// Listing

bool IsSwitchedOff(const String& code) {
  // The whole code must match, so "zh-hk" follows LANG_HK_ENABLE while plain "zh" follows
  // LANG_TW_ENABLE. A code that is not in the table, such as "en", cannot be switched off here.
  // The array is built on each call and so uses the current Config values.
  const std::pair<bool, String> switches[] = {
      {Config::LANG_CN_ENABLE, u"zh-cn"}, {Config::LANG_HK_ENABLE, u"zh-hk"}, {Config::LANG_TW_ENABLE, u"zh"},
      {Config::LANG_TH_ENABLE, u"th"},    {Config::LANG_KR_ENABLE, u"ko"},    {Config::LANG_FR_ENABLE, u"fr"},
      {Config::LANG_DE_ENABLE, u"de"},    {Config::LANG_IT_ENABLE, u"it"},    {Config::LANG_ES_ENABLE, u"es"},
      {Config::LANG_PT_ENABLE, u"pt"},    {Config::LANG_RU_ENABLE, u"ru"},    {Config::LANG_AR_ENABLE, u"ar"},
      {Config::LANG_HI_ENABLE, u"hi"},    {Config::LANG_TR_ENABLE, u"tr"},    {Config::LANG_ID_ENABLE, u"id"}};
  return std::ranges::any_of(switches, [&](const auto& entry) { return !entry.first && entry.second == code; });
}

// Two files with the same header are one pack, its "(cpy)" companion second.
void AddContainerPacks(const JarInflater& container, List<PackEntry>& packs) {
  // Holds positions in packs rather than pointers, because the list grows during the loop. The
  // built-in packs are already in the list but are not entered here, so a container file is not
  // merged with one of them; the first container pack gets index 2.
  Dictionary<String, int> indexByKey;
  for (const String& file : container.GetFiles()) {
    // Files inside folders of the container are passed over, as is anything that does not end in
    // .csv, in either case.
    if (file.Contains(u'/') || !file.ToLowerAscii().EndsWith(u".csv")) continue;
    const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(container.GetData(file));
    // GetLanguagePackInfo puts a fixed title on the languages GetTitle knows and one fixed author
    // on every pack it reads. For those languages the code is therefore what tells packs apart,
    // whatever title the file gives itself.
    const String key = Concat(info.Title, u'.', info.Code, u'.', info.Author);
    if (const int* index = indexByKey.Find(key)) {
      String& name = packs[*index].file;
      // The order of arrival does not matter: "fr.csv" and "fr(cpy).csv" with the same header
      // become "fr.csv,fr(cpy).csv" either way. LoadContainerPack relies on this order, reading
      // the first name as the pack and the second as its companion.
      name = file.Contains(u"(cpy)") ? Concat(name, u',', file) : Concat(file, u',', name);
    } else {
      indexByKey.Add(key, packs.Count());
      packs.Add({info.Title, file, info.Code.IsNull() ? String(u"") : info.Code});
    }
  }
}

void RankPacks(Catalog& catalog) {
  const auto settingsOf = [&](const PackEntry& pack) { return catalog.langConfig_.GetLanguageSettings(pack.code); };
  List<PackEntry>& packs = catalog.systemLangPackFiles_;
  packs.Sort([&](const PackEntry& a, const PackEntry& b) { return settingsOf(a).priority_ > settingsOf(b).priority_; });
  // Walks backwards because TakeAt closes the gap: the entries that shift down have already been
  // checked. The disabled list therefore ends up in reverse order.
  for (int i = packs.Count() - 1; i >= 0; --i) {
    const LanguageConfig::Settings settings = settingsOf(packs[i]);
    if (settings.Check(Flag::Disable) || IsSwitchedOff(settings.code_))
      catalog.disableLangPackFiles_.Add(packs.TakeAt(i));
  }
}

// A damaged container ends the listing, which keeps what it has.
void ListPacks(Catalog& catalog) {
  // Set before the work starts, so a listing that fails is not tried again at the next Init.
  // InitStaticFields clears it along with the rest of the catalog.
  catalog.listed = true;
  catalog.langConfig_ = LanguageConfig();
  LanguageConfig::ClearCache();
  try {
    const Ref<JarInflater> container = OpenContainer(kPackContainer);
    if (container && container->Exist(u"config.inf")) catalog.langConfig_.Load(container->GetData(u"config.inf"));
    // Assigned after Load, so the presence of the container decides this value whatever config.inf
    // contains.
    catalog.langConfig_.enable_ = container != nullptr;
    catalog.systemLangPackFiles_ = {{u"日本語", Language::VELMO_JAPANESE, u"ja-JP"},
                                    {u"English", Language::VELMO_ENGLISH, u"en-US"}};
    if (container) AddContainerPacks(*container, catalog.systemLangPackFiles_);
    // Comes last because it needs both the settings and the full list. If reading a pack throws
    // before this, the list stays unsorted and nothing has been moved to the disabled list.
    RankPacks(catalog);
  } catch (const Exception& error) {
    // Without Config::PRINT the failure is silent and start-up goes on with the packs gathered so
    // far, possibly none; ChoosePack copes with an empty list.
    if (!Config::PRINT) return;
    Log::Error(error);
    ShowError(Dialog::DIALOG_ERROR, u"error", error.Message());
    IApplication::Sleep(kPauseMillis);
  }
}

// The choice at start-up

// A pack that the player picked on the language screen, or downloaded, rather than one matched to the locale.
bool IsPlayersOwnChoice(const String& name) {
  return !name.IsNullOrEmpty() && (!name.StartsWith(u"*") || PlayerPrefs::GetInt(Language::PREF_USER_CHANGED) != 0);
}

// Reads switchable_, which Init completes from the settings of the offered packs, so this must not
// be asked before that loop has run.
bool MayKeep(const Catalog& catalog, const String& name) {
  return catalog.langConfig_.switchable_ &&
         !catalog.disableLangPackFiles_.Any([&](const PackEntry& pack) { return pack.file == name; });
}

// A stored pack survives only if the locale is still the one recorded at the previous start. A
// player who changes the device language gets a new match, even after picking a pack by hand.
bool IsStoredChoiceValid(const Catalog& catalog, const JLocale& locale) {
  const String name = PlayerPrefs::GetString(Language::PREF_LANG_PACK);
  const bool matched = PlayerPrefs::GetInt(Language::PREF_LANG_MATCH) != 0;
  return MayKeep(catalog, name) && (matched || IsPlayersOwnChoice(name)) &&
         locale.ToString() == PlayerPrefs::GetString(Language::PREF_LAST_LOCALE);
}

const PackEntry* MatchLocale(const List<PackEntry>& packs, const JLocale& locale) {
  const String language = locale.GetLanguage().ToLowerAscii();
  String country = locale.GetCountry().ToLowerAscii();
  // Singapore shares the Simplified pack, Hong Kong and Macao the Traditional one: a device set to
  // zh-HK looks for "zh-tw", and failing that takes a pack of any "zh" code.
  if (language == u"zh" && country == u"sg") country = u"cn";
  if (language == u"zh" && (country == u"hk" || country == u"mo")) country = u"tw";
  // Null means no match, and ChoosePack then falls back to the first pack of the list.
  if (Config::LANGUAGE == Language::ENGLISH && language == u"ja") return nullptr;

  const PackEntry* exact = nullptr;
  const PackEntry* sameLanguage = nullptr;
  // The loop does not stop at a hit, so among packs with equal codes the one further down the list
  // is returned. A pt-BR device offered only "pt-PT" gets that through sameLanguage.
  for (const PackEntry& pack : packs) {
    const String code = pack.code.ToLowerAscii();
    if (code == Concat(language, u'-', country)) exact = &pack;
    if (LanguagePart(code) == language) sameLanguage = &pack;
  }
  return exact ? exact : sameLanguage;
}

// The pack to apply at start-up. A language asked for on the command line stands in for the locale for this run
// only: the player's own pick still holds, nothing else is kept from before, and nothing of the run is stored.
String ChoosePack(const Catalog& catalog) {
  const JLocale locale = JLocale::GetDefault();
  const List<PackEntry>& packs = catalog.systemLangPackFiles_;
  if (Locale::Current().ForThisRunOnly()) {
    // A missing key becomes null, which IsPlayersOwnChoice rejects. The locale is not compared on
    // this path, since the one in force was only asked for on the command line.
    const String stored = PlayerPrefs::HasKey(Language::PREF_LANG_PACK)
                              ? PlayerPrefs::GetString(Language::PREF_LANG_PACK)
                              : String(nullptr);
    if (IsPlayersOwnChoice(stored) && MayKeep(catalog, stored)) return stored;
    const PackEntry* match = MatchLocale(packs, locale);
    return match ? match->file : packs.IsEmpty() ? String(nullptr) : packs.First().file;
  }
  // Must run before PREF_LAST_LOCALE is overwritten below. The check compares the current locale
  // with the stored one, and after the write the two would always be equal.
  if (PlayerPrefs::HasKey(Language::PREF_LANG_PACK) && !IsStoredChoiceValid(catalog, locale)) {
    Log::Info(u"PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
    PlayerPrefs::DeleteKey(Language::PREF_LANG_PACK);
  }
  PlayerPrefs::SetString(Language::PREF_LAST_LOCALE, locale.ToString());
  if (!PlayerPrefs::HasKey(Language::PREF_LANG_PACK)) {
    const PackEntry* match = MatchLocale(packs, locale);
    // Remembers whether the pack came from a real match. With 0, a stored name that starts with
    // "*" and that the player did not choose is thrown away at the next start, so the locale is
    // matched again against the packs offered then.
    PlayerPrefs::SetInt(Language::PREF_LANG_MATCH, match ? 1 : 0);
    if (!packs.IsEmpty()) PlayerPrefs::SetString(Language::PREF_LANG_PACK, (match ? *match : packs.First()).file);
  }
  return PlayerPrefs::HasKey(Language::PREF_LANG_PACK) ? PlayerPrefs::GetString(Language::PREF_LANG_PACK) : nullptr;
}

// Lines of "file,line separator,field separator", the separators as decimal codes.
void ReadFormats(const Bytes& data) {
  // The table is filled completely before it is published, so a line that fails to parse throws
  // and leaves the current formats untouched. For example, "Items.txt,10,9" is stored under
  // "items.txt" with a line feed between lines and a tab between fields.
  const auto formats = std::make_shared<Dictionary<String, LangPackFormat>>();
  for (const String& line : StringUtil::Split(StringUtil::GetString(data).Replace(u"\r", u""), u"\n", true)) {
    const Array<String> fields = StringUtil::Split(line, u",");
    if (fields.Length() < 3) throw FormatException(u"language_pack_format.txt の解析に失敗");
    const auto code = [&](int field) { return static_cast<char16_t>(JInteger::ParseInt(fields[field])); };
    formats->Set(fields[0].ToLowerAscii(), {fields[0], code(1), code(2)});
  }
  LanguageState::Change([&](LanguageState& state) { state.langPackFormats_ = formats; });
}

// Switching

bool IsBuiltInPack(const String& file) { return file == Language::VELMO_JAPANESE || file == Language::VELMO_ENGLISH; }

// Whatever is neither built in nor shaped like a container name counts as custom: "fr.csv" and
// "fr.csv,fr(cpy).csv" are container packs, while "packs/fr.csv" is custom because of the slash.
// Null and empty are not custom and go to LoadContainerPack.
bool IsCustomLocation(const String& file) {
  static const Regex kContainerName(u"^[A-Za-z0-9_()\\-]+\\.csv(,[A-Za-z0-9_()\\-]+\\.csv)?$");
  return !file.IsNullOrEmpty() && !IsBuiltInPack(file) && !kContainerName.IsMatch(file);
}

void SetPriorityLanguage(int language) {
  LanguageState::Change([&](LanguageState& state) { state.priorityLanguage_ = language; });
}

// Every pack but the Japanese one builds on the English tables.
void OverrideLanguageNumber(const String& file) {
  // Cleared first so that the override of an earlier switch is no longer in force when the
  // device's language is asked for below.
  SetPriorityLanguage(LanguageState::kUnset);
  const bool deviceIsJapanese = Language::Japanese();
  if (file == Language::VELMO_JAPANESE || (deviceIsJapanese && file.IsEmpty())) {
    // An override is set only where the pack and the device disagree. A Japanese device with the
    // Japanese pack or an empty name needs none, and neither does any other device with a pack
    // that is not Japanese.
    if (!deviceIsJapanese) SetPriorityLanguage(Language::JAPANESE);
    Language::ClearSoftLabelTable();
    Language::ClearTextTable();
  } else if (deviceIsJapanese) {
    SetPriorityLanguage(Language::ENGLISH);
    if (file == Language::VELMO_ENGLISH) Language::LoadTranslateTable();
  }
}

void ReportPageView(const Array<String>& page) {
  const String trackingId = Config::GetSetting("analytics.language_tracking_id");
  AnalyticsTracker::TrackPageView(true, trackingId, page);
}

void LoadBuiltInPack(const String& file) {
  if (Config::IsXbox()) IApplication::Sleep(kPauseMillis);
  // No data is passed for a built-in pack, so its name goes into the state before LoadLanguagePack
  // runs. For the other kinds SwitchPack sets the name after the load.
  LanguageState::Change([&](LanguageState& state) { state.langPackFile_ = file; });
  Language::LoadLanguagePack(nullptr, nullptr);
  ReportPageView({file});
}

void LoadContainerPack(const String& file, Bytes data) {
  Bytes companion;
  // Data handed in by the caller is used as it is, without opening the container. With neither
  // data nor a name, LoadLanguagePack receives null for both arguments.
  if (!data && !file.IsNullOrEmpty()) {
    const JarInflater container(RequireResource(kPackContainer));
    const Array<String> names = file.Split(u',');
    data = container.GetData(names[0]);
    if (!data) throw FileNotFoundException(names[0]);
    if (names.Length() > 1) companion = container.GetData(names[1]);
  }
  Language::LoadLanguagePack(data, companion);
  LanguageState::Change([](LanguageState& state) {
    // For a language that GetTitle knows, its title replaces the one the pack gave. For others
    // GetTitle returns null and the pack's title stays.
    if (const String title = Language::GetTitle(state.langPackCode_); !title.IsNull()) state.langPackTitle_ = title;
    state.langPackAuthor_ = LanguageState::kMaker;
  });
  ReportPageView({Language::GetLanguageCode()});
}

// False when there is nothing to load.
bool LoadCustomPack(const String& location, Bytes data, bool save) {
  // Without new data, the copy saved by an earlier switch is loaded, so a custom pack can be
  // restored at start-up from its stored location alone.
  if (!data) data = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
  if (!data) return false;
  Language::LoadLanguagePack(data, nullptr);
  // Saved only after the load has returned, so data that makes LoadLanguagePack throw does not
  // replace the stored copy.
  if (save) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE, data);
    PlayerPrefs::SetString(Language::PREF_CUSTOM_LANG_LOCATION, location);
  }
  const String code = Language::GetLanguageCode();
  // The location is reported only when this preference is 1; otherwise just the language code is
  // sent.
  const bool tellsOrigin = PlayerPrefs::GetInt(Language::PREF_CUSTOM_LANG_SEND) == 1;
  ReportPageView(tellsOrigin ? Array{code, Language::GetLanguagePackAuthor(), URLEncoder::Encode(location)}
                             : Array{code});
  return true;
}

// All or nothing.
bool SwitchPack(const String& file, const Bytes& data, bool save) {
  // Takes the state and font scale before anything changes. The guard puts both back on an
  // exception as well as on the early return of false, so each load function may publish partial
  // changes as it goes.
  ScopeGuard undo([before = LanguageState::Current(), fontScale = Font::RequestedScale()] {
    LanguageState::Publish(before);
    Font::SetScale(fontScale);
  });
  // Null means no pack at all and leaves the priority language alone, whereas an empty name goes
  // through the override.
  if (!file.IsNull()) OverrideLanguageNumber(file);
  if (IsBuiltInPack(file)) {
    LoadBuiltInPack(file);
  } else if (!IsCustomLocation(file)) {
    LoadContainerPack(file, data);
  } else if (!LoadCustomPack(file, data, save)) {
    return false;
  }
  LanguageState::Change([&](LanguageState& state) { state.langPackFile_ = file; });

  // Init holds initialized_ at false while it applies the start-up pack, so that switch does not
  // mark the choice as the player's. The preferences are written here, after loading, because the
  // guard restores only the state and the font scale.
  const bool playerChose = !file.IsNull() && TheCatalog().initialized_;
  if (playerChose) PlayerPrefs::SetInt(Language::PREF_USER_CHANGED, 1);
  if (save) PlayerPrefs::SetString(Language::PREF_LANG_PACK, file.IsNull() ? String(u"") : file);
  if (playerChose || save) PlayerPrefs::Save();
  undo.Dismiss();
  return true;
}

}  // namespace

void Language::Init() {
  Catalog& catalog = TheCatalog();
  SetUseResourceLanguage(true);
  catalog.initialized_ = false;
  if (Config::MULTIPLE_PACKAGE) {
    InitStaticFields();
    Font::SetScale(100);
    Font::SetOffset(0);
  }

  if (!catalog.listed) ListPacks(catalog);
  // One offered pack with the flag is enough to set it for the whole configuration. This has to
  // precede ChoosePack, which keeps a stored choice only when switchable_ is set.
  for (const PackEntry& pack : catalog.systemLangPackFiles_) {
    const LanguageConfig::Settings settings = catalog.langConfig_.GetLanguageSettings(pack.code);
    catalog.langConfig_.switchable_ |= settings.Check(Flag::Switch);
    catalog.langConfig_.creatable_ |= settings.Check(Flag::Create);
  }
  const String choice = ChoosePack(catalog);

  // Without the formats no pack can rewrite the data, so the game's own tables stay.
  if (const Bytes formats = ReadResource(u"language_pack_format.txt")) {
    ReadFormats(formats);
    // If the chosen pack fails to load, the game runs without one. That second call saves, which
    // puts an empty name in PREF_LANG_PACK.
    if (!SetLanguagePack(choice, nullptr, false)) SetLanguagePack(nullptr, nullptr, true);
  }

  catalog.cacheExpiry = IApplication::AddUpdatedEvent(RemoveExpiredTranslateCache);
  CheckNewLanguage();
  MakeBuiltInMultiLangTable();
  const bool developing = Config::DEBUG || ActionReplay::mode_ != ActionReplay::Modes::None;
  if (developing && PlayerPrefs::GetString(u"DEVCMD_FORCE_TRANSLATION") == u"on") StartForceTranslation();
  catalog.initialized_ = true;
}

void Language::InitStaticFields() {
  // Assigns into the existing object, so the reference that Init holds stays valid. This also
  // drops the registered table method and resets listed, which makes Init list the packs again.
  TheCatalog() = Catalog();
  ForgetResolvedLanguage();
  LanguageState::Publish(std::make_shared<LanguageState>());
  ClearCache();
}

// Returns false on any failure, with the previous pack still in force. Only a custom location
// brings up a dialog; for other packs the error is at most logged.
bool Language::SetLanguagePack(const String& file, const Bytes& data, bool save) {
  Log::Info(Concat(u"SetLanguagePack[", file.IsNull() ? String(u"null") : file, u']'));
  try {
    if (!SwitchPack(file, data, save)) return false;
  } catch (const Exception& error) {
    if (Config::PRINT) Log::Error(error);
    if (IsCustomLocation(file)) {
      const String message = Concat(error.Message()).Trim();
      ShowError(Dialog::DIALOG_INFO, u"Error", message.IsEmpty() ? String(u"An error has occurred.") : message);
    }
    return false;
  }
  // A switch that is not saved, such as the one at start-up, records its page view but does not
  // dispatch it here.
  if (save) {
    Log::Info(IsBuiltInPack(file) ? String(u"DispatchPageView[SetLanguagePack    MultiType]")
                                  : String(u"DispatchPageView[SetLanguagePack]"));
    AnalyticsTracker::DispatchPageView();
  }
  ClearCache();
  return true;
}

void Language::RegistTranslateTable(std::function<void()> method) {
  TheCatalog().translateTableMethod_ = std::move(method);
}

void Language::LoadTranslateTable() {
  // The registered method runs outside the try block, so its exceptions reach the caller, unlike
  // those from reading the container.
  if (const auto method = TheCatalog().translateTableMethod_) return method();
  try {
    const Ref<JarInflater> jar = OpenContainer(kBaseTables);
    if (!jar) return;
    for (const String& file : {String(kSoftLabelFile), String(kTextFile)}) {
      // Each table is handled separately: if the container lacks one, the other is still replaced.
      if (const Rows rows = ReadBaseTable(*jar, file)) SetBaseTable(file, rows);
    }
  } catch (const Exception& error) {
    if (Config::PRINT) Log::Error(error);
  }
}

// Reads the "@key,value" lines at the top of a pack and stops at the first line without a comma or
// without the "@". If a key is repeated, the last value counts. Null data gives an info with
// nothing filled in, not even the author.
Language::LanguagePackInfo Language::GetLanguagePackInfo(const Bytes& data) {
  static const Regex kVersion(u"[0-9.]+");
  LanguagePackInfo info;
  if (!data) return info;
  for (const String& line : JString::New(data).Split(u'\n')) {
    const int comma = line.IndexOf(u',');
    if (comma < 0) break;
    const String key = UnquoteField(line.Substring(0, comma).Trim()).Trim().ToLowerAscii();
    // Only the first comma separates, so "@title,One, Two" gives the title "One, Two".
    const String value = UnquoteField(line.Substring(comma + 1).Trim());
    if (!key.StartsWith(u"@")) break;
    if (key == u"@title") info.Title = value;
    if (key == u"@language") info.Code = CleanLanguageCode(value);
    if (key == u"@scale") info.Scale = value;
    if (key == u"@appli") info.Appli = value;
    // Takes the first run of digits and dots: "v1.2b3" gives "1.2".
    if (key == u"@version") info.Version = kVersion.Match(value).Value();
  }
  if (const String title = GetTitle(info.Code); !title.IsNull()) info.Title = title;
  info.Author = LanguageState::kMaker;
  return info;
}

String Language::GetTitle(const String& code) {
  // Searched from the top by prefix, so the longer Chinese codes must stand before plain "zh".
  // "zh-TW" passes the first ones and reaches "zh", the Traditional title.
  static const std::pair<String, String> kByPrefix[] = {{u"ja", u"日本語"},        {u"zh-cn", u"中文(简体)"},
                                                        {u"zh-sg", u"中文(简体)"}, {u"zh-hk", u"中文(香港繁體)"},
                                                        {u"zh", u"中文(繁體)"},    {u"ko", u"한국어"}};
  if (code.IsNull()) return nullptr;
  const String lowered = code.ToLowerAscii();
  // English is compared whole, not by prefix: "en-GB" gets null here and keeps the title from its
  // own header.
  if (lowered == u"en" || lowered == u"en-us") return u"English";
  for (const auto& [prefix, title] : kByPrefix) {
    if (lowered.StartsWith(prefix)) return title;
  }
  return nullptr;
}

const LanguageConfig& Language::GetLanguageConfig() { return TheCatalog().langConfig_; }

LanguageConfig::Settings Language::GetSettings() { return GetLanguageConfig().GetLanguageSettings(GetLanguageCode()); }

bool Language::IsLanguageSwitch() { return GetSettings().Check(Flag::Switch); }

bool Language::IsLanguageCreate() { return Config::DEBUG; }

List<PackEntry> Language::GetSystemLanguagePackFiles() { return TheCatalog().systemLangPackFiles_; }

List<PackEntry> Language::GetDisabledLanguagePackFiles() { return TheCatalog().disableLangPackFiles_; }

String Language::GetCustomLanguagePackLocation() {
  return PlayerPrefs::HasKey(PREF_CUSTOM_LANG_LOCATION) ? PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION) : nullptr;
}

// The new-language mark

void Language::CheckNewLanguage() {
  Catalog& catalog = TheCatalog();
  // Decides once; after that the state changes only through SetNewLanguageState or a reset of the
  // catalog.
  if (catalog.newState_ != LANGUAGENEW_STATE_INIT) return;
  if (!PlayerPrefs::HasKey(PREF_LANG_NEW)) {
    Log::Info(u"PlayerPrefs[PREF_LANG_NEW]    Not");
    catalog.newState_ = LANGUAGENEW_STATE_DISP;
    return;
  }
  const int offered = catalog.systemLangPackFiles_.Count();
  const int seen = PlayerPrefs::GetInt(PREF_LANG_NEW);
  if (seen != offered) Log::Info(Concat(u"[CheckNewLanguage]    langs.Length(", offered, u")    prev(", seen, u')'));
  // The mark appears only when the offer has grown: 5 seen and 7 offered shows it, 7 seen and 5
  // offered does not. Disabled packs are not counted, and a pack with a companion counts once.
  catalog.newState_ = seen < offered ? LANGUAGENEW_STATE_DISP : LANGUAGENEW_STATE_NONE;
}

// Turns the mark off and stores the current count, so it stays off at later starts until more
// packs are offered than now.
void Language::SaveNewLanguage() {
  const int offered = TheCatalog().systemLangPackFiles_.Count();
  SetNewLanguageState(LANGUAGENEW_STATE_NONE);
  PlayerPrefs::SetInt(PREF_LANG_NEW, offered);
  PlayerPrefs::Save();
  Log::Info(Concat(u"SaveNewLanguage(", PREF_LANG_NEW, u", ", offered, u')'));
}

// The current state is left as it is; the missing key takes effect when CheckNewLanguage next
// decides, and the mark is then shown.
void Language::DeleteNewLanguage() {
  PlayerPrefs::DeleteKey(PREF_LANG_NEW);
  PlayerPrefs::Save();
}

int Language::GetNewLanguageState() { return TheCatalog().newState_; }

void Language::SetNewLanguageState(int state) { TheCatalog().newState_ = state; }

void Language::DrawNewLanguage(Graphics& g, int x, int y, int yFrame, int sebFrame) {
  constexpr int kMarkDrop = 16;
  constexpr float kMarkScale = 0.75f;
  Catalog& catalog = TheCatalog();
  if (catalog.newState_ != LANGUAGENEW_STATE_DISP) return;
  // The counter is shared and advances on every call that draws, even when the caller supplies
  // both frames, so two marks drawn per screen run through it twice as fast.
  const int frame = catalog.newFrame_ = (catalog.newFrame_ + 1) % kNewMarkFrames;
  // Integer division gives 0 for frames 0 to 7 and 1 for 8 to 15. With y at 100, the mark is drawn
  // at 116 and then one pixel higher at 115. A frame of -1 selects the shared counter.
  const int bob = (yFrame == -1 ? frame : yFrame) / (kNewMarkFrames / 2);
  Velmolib::DrawNewText(g, static_cast<float>(x) - 0.5f, static_cast<float>(y + kMarkDrop - bob),
                        sebFrame == -1 ? frame : sebFrame, kMarkScale);
}

}  // namespace velmo
