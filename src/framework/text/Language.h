#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/base/Array.h"
#include "framework/base/Dictionary.h"
#include "framework/base/Exception.h"
#include "framework/base/List.h"
#include "framework/base/String.h"
#include "framework/text/LanguageConfig.h"

namespace velmo {

class Graphics;
class JLocale;

// The display language, and translation into it. Every text in code and data is written in Japanese and passes through
// here before it is shown; one that no table knows comes back unchanged.
//
// Queries and translation may be used from any thread. Start-up and the choice of pack belong to the main thread.
class Language {
 public:
  static constexpr int JAPANESE = 0;
  static constexpr int ENGLISH = 1;
  enum class Languages {
    Japanese,
    English,
    Chinese,
    TraditionalChinese,
    Korean,
    Thai,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Arabic,
    Hindi,
    Turkish,
    Indonesia,
    Other,
  };

  // A text that holds this mark is never translated. Names typed by the player end in it.
  static constexpr char16_t kKeepMark = u'\b';

  static constexpr char16_t VELMO_JAPANESE[] = u"*Japanese";
  static constexpr char16_t VELMO_ENGLISH[] = u"*English";
  static constexpr char16_t CUSTOM_LANG_FILE[] = u"_custom_lang_pack.csv";
  static constexpr char16_t PREF_LANG_PACK[] = u"_language_pack";
  static constexpr char16_t PREF_LANG_MATCH[] = u"_language_pack_match";
  static constexpr char16_t PREF_LAST_LOCALE[] = u"_language_pack_locale";
  static constexpr char16_t PREF_CUSTOM_LANG_LOCATION[] = u"_language_pack_location";
  static constexpr char16_t PREF_CUSTOM_LANG_SEND[] = u"_language_pack_send";
  static constexpr char16_t PREF_LANG_NEW[] = u"_language_pack_new";
  static constexpr char16_t PREF_USER_CHANGED[] = u"_language_pack_userchanged";

  static constexpr int LANGUAGENEW_STATE_INIT = 0;
  static constexpr int LANGUAGENEW_STATE_NONE = 1;
  static constexpr int LANGUAGENEW_STATE_DISP = 2;

  // Rows of (source, translation, ...).
  using Rows = Array<Array<String>>;
  // Such rows by their source.
  using RowIndex = Dictionary<String, Array<String>>;

  // A pack that can be chosen. `file` names one file or a pair, "main.csv,main(cpy).csv".
  struct PackEntry {
    String title;
    String file;
    String code;
  };

  struct LanguagePackInfo {
    String Author;
    String Code;
    String Title;
    String Appli;
    String Version;
    String Scale;
  };

  // A pack file for translators. `copyData` holds what existing packs translate already, and may be null.
  struct PackTemplate {
    String file;
    String orgData;
    String copyData;
  };

  struct OptimizedPack {
    String fileFooter;
    String originalText;
    String copyText;
  };

  Language() = delete;

  // Start-up

  // Lists the packs and applies the stored choice, or the one that suits the locale.
  static void Init();
  // Back to the state before Init.
  static void InitStaticFields();

  // The current language

  static int Get();
  static int Get(const JLocale& locale);
  static bool Japanese() { return Get() == JAPANESE; }
  static bool English() { return Get() == ENGLISH; }
  static String GetLanguageCode();
  static Languages GetLanguage();
  static bool JapanesePackage();
  static bool IsJapaneseStyleCalendar();
  // Words are separated by spaces.
  static bool IsWakachiStyle();
  static bool IsJapaneseStyleTextLayout();
  static bool IsUSA();
  static bool IsShortWords();
  static bool IsJoystickEmulation();
  static bool IsKeyboardEmulation();

  // Translation

  // Translates, then fills "<0>", "<1>", ... with the tab-separated arguments, each translated too.
  static String LT(const String& text, const String& arg = nullptr);
  template <std::integral Number>
  static String LT(const String& text, Number arg) {
    return LT(text, Concat(static_cast<int64_t>(arg)));
  }
  static String LT(const String& text, const Exception& e) { return LT(text, e.ToString()); }
  // With `tabCheck`, an unknown text is tried again piece by piece between its tabs.
  static String TranslateText(const String& text, bool tabCheck = true);
  static String TranslateSoftLabel(const String& softlabel);
  static std::optional<String> TranslateBuiltInMultiLangText(const String& text);
  // The wording for pads, while their hints are shown.
  static std::optional<String> TranslateConsoleText(const String& text);

  static bool TranslateEnable();
  static void SetTranslateEnable(bool enable);
  // Whether this thread's text drawing translates what it is given.
  static bool InternalTranslateEnable() { return internalTranslateEnable_; }
  static void SetInternalTranslateEnable(bool enable) { internalTranslateEnable_ = enable; }
  // Whether this thread's resource lookups try the language's folders first.
  static bool UseResourceLanguage() { return useResourceLanguage_; }
  static void SetUseResourceLanguage(bool use) { useResourceLanguage_ = use; }

  // Tables

  static void SetTextTable(const Rows& textTable);
  static void ClearTextTable() { SetTextTable(nullptr); }
  static void SetSoftLabelTable(const Rows& softlabelTable);
  static void ClearSoftLabelTable() { SetSoftLabelTable(nullptr); }
  // Reads both tables from "xls.dat" again, or calls the registered loader. Errors are only logged.
  static void LoadTranslateTable();
  static void RegistTranslateTable(std::function<void()> method);
  // Indexes rows under every spelling of their colour tags and wave dashes.
  static RowIndex MakeTextTable(const Rows& textTable);
  static void MakeBuiltInMultiLangTable();
  // Closes the colour, size and style tags left open.
  static String AdjustMacroScope(const String& src);
  static void ClearCache();
  // Once a frame: forgets translations that have not been asked for lately.
  static void RemoveExpiredTranslateCache();

  // Language packs

  // Switches to a built-in pack, one of the container, or a downloaded one (`file` is then its location). `save`
  // records the choice. A failure answers false and changes nothing.
  static bool SetLanguagePack(const String& file, const Bytes& data, bool save);
  // Loads a pack and its optional companion; null `data` gives the built-in state. Throws, changing nothing.
  static void LoadLanguagePack(const Bytes& data, const Bytes& partialData);
  // A data file with the loaded pack's translations put in.
  static Bytes ConvertLanguagePack(const String& file, const Bytes& data);
  static LanguagePackInfo GetLanguagePackInfo(const Bytes& data);
  // The standard title of a language code, or null.
  static String GetTitle(const String& code);
  static LanguageConfig::Settings GetSettings();
  static bool IsLanguageSwitch();
  static bool IsLanguageCreate();
  static String GetFolder(int language);
  static String GetFolder() { return GetFolder(Get()); }
  // Null while no pack is loaded.
  static Array<String> GetLanguagePackFolders();
  // In ranking order.
  static List<PackEntry> GetSystemLanguagePackFiles();
  static List<PackEntry> GetDisabledLanguagePackFiles();
  static const LanguageConfig& GetLanguageConfig();
  static String GetLanguagePackFile();
  static String GetLanguagePackTitle();
  static String GetLanguagePackAuthor();
  static String GetCustomLanguagePackLocation();
  // The framework's own few texts for a code, by their Japanese (`jp`) or English form.
  static Dictionary<String, String> GetBuiltInLanguagePack(const String& code, bool jp);

  // The mark beside the language button, shown while there are packs that the player has not seen

  static void CheckNewLanguage();
  static void SaveNewLanguage();
  static void DeleteNewLanguage();
  static int GetNewLanguageState();
  static void SetNewLanguageState(int state);
  // A frame of -1 follows the mark's own counter.
  static void DrawNewLanguage(Graphics& g, int x, int y, int yFrame, int sebFrame);

  // Hindi, whose font is laid out in the Chanakya encoding

  static bool UnicodeToChanakyaEnable() { return unicodeToChanakyaEnable_; }
  static void SetUnicodeToChanakyaEnable(bool enable) { unicodeToChanakyaEnable_ = enable; }
  static bool CheckHindi();
  // Changes nothing unless CheckHindi.
  static String UnicodeToChanakya(const String& str);
  static bool IsAlphabetOnly(const String& text);
  // The printable ASCII of a text without its blanks; null when there is none.
  static String ExtractAlphabet(const String& text);
  static bool IsAlphabetInHindi(const String& text);

  // Tools for developers and translators

  static PackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate = false);
  // Shortens a pack file: repeated names become formulas, and existing packs lend their translations.
  static OptimizedPack OptimizeLanguagePack(const String& data, const String& templateSource, bool separate);
  // Also translates texts that came from saves or that the player typed.
  static void StartForceTranslation();
  static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame);

 private:
  static inline thread_local bool internalTranslateEnable_ = true;
  static inline thread_local bool useResourceLanguage_ = true;
  static inline thread_local bool unicodeToChanakyaEnable_ = true;
};

}  // namespace velmo
