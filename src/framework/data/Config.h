#pragma once

#include <variant>

#include "framework/base/Dictionary.h"
#include "framework/base/String.h"

namespace velmo {

enum class Platforms { Android, iOS, NSwitch, PS4, x86 };

/// The switches that every layer reads. The defaults below are those of a developer's build; Create puts the game's own
/// values over them. They are written at start-up on the main thread, and read from any thread afterwards.
class Config {
 public:
  using Platforms = velmo::Platforms;
  using Value = std::variant<bool, int, String>;
  /// A game's configuration: values by the names of the switches, such as {u"PID", 151}.
  using Values = Dictionary<String, Value>;

  static constexpr int APPLITYPE_DOCOMO = 0;
  static constexpr int APPLITYPE_SOFTBANK = 1;
  static constexpr int APPLITYPE_ANDROID = 2;
  static constexpr int APPLITYPE_IPHONE = 3;
  static constexpr int APPLITYPE_STEAM = 4;

  static constexpr int BUILDTYPE_NORMAL = 0;
  static constexpr int BUILDTYPE_AMAZON = 1;
  static constexpr int BUILDTYPE_AU = 2;
  static constexpr int BUILDTYPE_SUGO = 3;
  static constexpr int BUILDTYPE_HATCH = 4;
  static constexpr int BUILDTYPE_ARCADE = 5;

  static constexpr int SAFEAREA_B_NONE = 0;
  static constexpr int SAFEAREA_B_PORTRAIT = 1;
  static constexpr int SAFEAREA_B_LANDSCAPE = 2;
  static constexpr int SAFEAREA_B_ALL = 3;

  static constexpr int RATINGCERT_CERO = 0;
  static constexpr int RATINGCERT_IARC = 1;
  static constexpr int RATINGCERT_PS4_UNION = 2;

  /// The class whose presence among the application's registered classes means that it holds the form-editor kit.
  static constexpr String kFormEditorPackage = u"MyFormEditor";
  static constexpr String kFormEditorClass = u"MyFormEditor.Random";

  /// Copies the values onto the switches of the same names; other names are ignored, and null does nothing. A
  /// sub-application cannot change the debugging switches, and APPLI_TYPE changes only in the editor. USE_FORMEDITOR
  /// says whether the form-editor kit's class is registered.
  static void Create(const Values* config);
  static void Create(const Values& config) { Create(&config); }
  /// Derives the addresses from the hosts of the settings. `sourceUrl` locates the package of a phone application.
  static void Init(const String& sourceUrl);
  /// The base address of a service in the settings; empty while that service is off.
  static String GetHost(std::string_view name);
  /// A text of the settings, such as a tracking id; empty where it is not set.
  static String GetSetting(std::string_view name);

  /// Every switch with its present value. Restore puts such values back, with none of the rules of Create.
  static Values Snapshot();
  static void Restore(const Values& values);

  /// Android, except in the editor.
  static Platforms Platform() {
    return ENGINE_EDITOR && editorPlatform_ != -1 ? static_cast<Platforms>(editorPlatform_) : Platforms::Android;
  }
  static bool IsConsole() { return Platform() == Platforms::NSwitch || IsPS4() || Platform() == Platforms::x86; }
  static bool IsPS4() { return Platform() == Platforms::PS4; }
  static bool IsXbox() { return false; }
  static bool IsXboxConsole() { return false; }
  static bool IsXboxDesktop() { return false; }
  /// The editor runs on a Unix-like system, and this platform is one.
  static bool IsMacEditor() { return ENGINE_EDITOR; }
  /// An Android application running outside the editor, as the game does.
  static bool IsAndroidDevice() { return APPLI_TYPE == APPLITYPE_ANDROID && !ENGINE_EDITOR; }
  /// The application type is Android, iPhone or the desktop store, not one of the older phones.
  static bool IsModernAppliType() { return APPLI_TYPE >= APPLITYPE_ANDROID && APPLI_TYPE <= APPLITYPE_STEAM; }
  /// The device's model.
  static String GetPlatform();
  static bool CheckVRAM() { return false; }

  /// The name under which a resource is packaged: ".gif" becomes ".png" and ".mld" becomes ".ogg".
  static String ConvertExtension(const String& file);
  /// A developer's setting from "config.inf" in the data folder, or null.
  static String GetConfigValue(const String& key);

  // Application and build
  static inline int APPLI_TYPE = APPLITYPE_ANDROID;
  static inline int BUILD_TYPE = BUILDTYPE_NORMAL;
  static inline int APPLI_VERSION = 100;
  static inline int PID = 25;  ///< The product id at the services.
  static inline constinit String PID_NAME = u"cGlk";
  static inline constinit String APPLI_NAME = u"tv_android_ja";  ///< Names the package and the storage folder.
  static inline constinit String APPLI_TITLE = u"";
  static inline constinit String OUTPUT_CSV_NAME = u"output";  ///< Names the language-pack template.
  static inline constinit String BUILD_TIMESTAMP = u"";
  static inline constinit String MAINPRODUCT_ID = u"";
  static inline int RATING_CERTIFICATION = RATINGCERT_CERO;
  static inline bool FRAMEWORK = false;  ///< The framework runs without a game.
  static inline bool MULTIPLE_PACKAGE = false;
  static inline bool USE_FORMEDITOR = false;         ///< Set by Create: the application holds the form-editor kit.
  static inline constinit String ROOT_FOLDER = u"";  ///< Prefixes keys and folders while a sub-application runs.

  // Platform and device
  static inline bool ENGINE_EDITOR = true;
  static inline bool USE_STEAM = false;
  static inline bool ICLOUD = false;
  static inline int ICLOUD_V2 = 0;
  static inline constinit String OLD_SAVENAME = u"";
  static inline bool SCREEN_ROTATION = false;
  static inline bool LANDSCAPE_GAME = false;  ///< The scale follows the height, not the width.
  static inline bool FULLSCREEN = false;
  static inline bool FREE_ASPECT_ENABLE = false;
  static inline bool JOYSTICK_ENABLE = false;
  static inline bool NUMPADCONTROL = false;
  static inline bool FAST_BRIGHTNESS = true;
  static inline int SAFEAREA_TYPE_BOTTOM = SAFEAREA_B_NONE;
  static inline int SPLASH = -1;             ///< -1 and 1 show it in the desktop-store build.
  static inline bool LOWDEPTH_TEST = false;  ///< Does without the 24-bit depth buffer.
  static inline int TOUCH_EFFECT_FPS = 0;    ///< 0 turns touch ripples off.

  // Debugging and logging
  static inline bool DEBUG = true;
  static inline bool PTW = false;             ///< Hides the debug aids of a debug build.
  static inline bool PRINT = true;            ///< Log writes its output.
  static inline bool COUNT_ENABLE = true;     ///< The draw statistics are kept.
  static inline bool USE_UNUSE_CHECK = true;  ///< Logs images evicted right after use.
  static inline bool DEBUG_SEND_SC = false;
  static inline bool DEBUG_CMD_DEV = true;
  static inline bool SHOW_DEBUG = true;
  static inline bool SHOW_FPS = true;
  static inline bool SHOW_MEM = false;
  static inline bool MUTE_SE = true;
  static inline bool FPS_UNLIMITED = false;
  static inline bool SHOW_GUIDEPOINT = true;
  static inline bool DEBUG_SLOW = true;
  static inline bool DEBUG_FAST = true;
  static inline bool DEBUG_MONEYUP = true;
  static inline bool LOG_COMPRESS = true;
  static inline bool LOG_TAPJOY = true;
  static inline bool LOG_STORE = true;
  static inline bool TRACE_URL = true;
  static inline bool DEBUG_UID = true;
  static inline constinit String UID = u"VELMO0DEV001";

  // Language and text
  static inline int LANGUAGE = -1;  ///< 0 Japanese, 1 English, -1 as the locale says.
  static inline bool TRANSLATE = true;
  static inline bool LOCALIZE_FONT_SCALE = true;
  static inline bool ASIA_FONT_SCALE = false;
  static inline bool SAVEDATA_LOCALIZE = false;  ///< Saved texts are translated as they are read.
  static inline bool MU_VC_APPEND_JA = false;
  static inline bool LANG_EN_ENABLE = true;
  static inline bool LANG_CN_ENABLE = true;
  static inline bool LANG_TW_ENABLE = true;
  static inline bool LANG_HK_ENABLE = false;
  static inline bool LANG_KR_ENABLE = true;
  static inline bool LANG_TH_ENABLE = true;
  static inline bool LANG_FR_ENABLE = true;
  static inline bool LANG_DE_ENABLE = true;
  static inline bool LANG_IT_ENABLE = true;
  static inline bool LANG_ES_ENABLE = true;
  static inline bool LANG_PT_ENABLE = true;
  static inline bool LANG_RU_ENABLE = true;
  static inline bool LANG_AR_ENABLE = true;
  static inline bool LANG_HI_ENABLE = true;
  static inline bool LANG_TR_ENABLE = true;
  static inline bool LANG_ID_ENABLE = true;
  static inline bool FORM_LANGUAGESELECT = false;  ///< A form replaces the system's language panel.
  static inline constinit String CSV_ID = u"";     ///< The spreadsheet of language packs.
  static inline constinit String CSV_NAMES = u"";  ///< Its sheets, separated by "/".

  // Storage
  static inline bool USE_HEAP_STORAGE = true;
  static inline bool USE_MEMORY = true;
  static inline bool USE_MEXA_UNIT1 = true;
  static inline bool MULTI_USER_ENABLE = false;  ///< Each device user has a folder.
  static inline bool FAST_LOADER = false;        ///< Queued work fills what is left of each frame.

  // Built-in panels
  static inline bool GUI_INPUTPANEL = false;
  static inline bool GUI_DIALOG = false;
  static inline bool CHECK_NGWORD_PANEL = false;  ///< Entered text is checked for forbidden words.

  // Advertising
  static inline bool ADMOB_ENABLE = false;
  static inline constinit String AD_UNIT_ID = u"ca-app-pub-0000000000000000/0000000000";
  static inline int AD_SIZE = 0;
  static inline int AD_LOCATION = 1;
  static inline bool USE_ADVERTISING_ID = false;

  // Network
  static inline bool INTERNET = true;
  static inline bool HTTPS = false;     ///< Plain addresses are rewritten to secure ones.
  static inline bool POST_MARK = true;  ///< A marker follows the body of each POST.
  static inline bool CLOCK_RECEIVER_ENABLE = true;
  static inline bool JUMP_TO_PLAY_STORE = false;
  static inline constinit String CGI_COMMON_QUERY;
  static inline bool SPOUT_SWITCH = false;

  // Addresses, derived by Init. One whose host is not set is empty.
  static inline constinit String VELMO_ACOUNT_SERVER = u"";
  static inline constinit String NUMB_SERVER = u"";
  static inline constinit String VELMO_NOTIFICATION_SERVER = u"";
  static inline constinit String URL_RANKING;
  static inline constinit String URL_REGIST_SCORE;
  static inline constinit String URL_GET_SCORE;
  static inline constinit String URL_DATA;
  static inline constinit String URL_SITE;
  static inline constinit String URL_VERSIONUP;
  static inline constinit String URL_SP;
  static inline constinit String URL_PACKAGE;
  static inline constinit String URL_REVIEW;
  static inline constinit String URL_PHP;

  // Draw statistics
  static inline int drawImageCount_ = 0;
  static inline int drawStringCount_ = 0;
  static inline int drawShapeCount_ = 0;
  static inline int drawImageArea_ = 0;
  static inline int drawSourceImageArea_ = 0;
  static inline int createImageArea_ = 0;  ///< Pixels of all living images.
  static inline int checkCount_ = 0;       ///< Frames drawn: the clock by which cached images expire.

  /// The Platforms value that the editor's project builds for, or -1.
  static inline int editorPlatform_ = -1;
};

}  // namespace velmo
