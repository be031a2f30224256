#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/Preferences.h"
#include "platform/TableStore.h"

namespace velmo {

/// A request to another application.
struct Intent {
  static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x00000001;
  static constexpr int FLAG_ACTIVITY_CLEAR_TASK = 0x00008000;
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;
  static constexpr char ACTION_MAIN[] = "android.intent.action.MAIN";

  std::string action;
  std::string type;
  /// The receiver; empty leaves the choice to the device.
  std::string package;
  std::string className;
  int flags = 0;
  std::map<std::string, std::variant<int, std::string>> extras;
};

/// Everything that a phone does for the game beyond drawing, sound and input. Main thread only; texts are UTF-8.
///
/// This class answers for the desktop: a recent device without bars or cut-out, whose owner has granted every
/// permission and installed nothing else, and where advertising, push messages and vibration are not available. A test
/// overrides the answers that it cares about. What the plug-in shows on screen is in PluginPanels.
class Plugin {
 public:
  using Bytes = std::vector<uint8_t>;
  using Text = std::optional<std::string>;

  class Banner {
   public:
    virtual ~Banner() = default;
    virtual void Start() = 0;
    virtual bool IsStart() = 0;
    virtual bool IsLoad() = 0;
    virtual int GetAdHeight() = 0;
  };

  class Interstitial {
   public:
    virtual ~Interstitial() = default;
    virtual int GetState() = 0;
    virtual void Show() = 0;
  };

  /// A web page that the device shows over the game.
  class WebView {
   public:
    virtual ~WebView() = default;
    /// In the window's pixels.
    virtual void SetViewRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void LoadUrl(const std::string& url) = 0;
    virtual bool Visible() { return true; }
    virtual void SetVisible(bool /*visible*/) {}
    virtual void Dispose() {}
  };

  /// The page component of an outside platform's web-view plug-in. Its events come on the main thread.
  class WebPage {
   public:
    struct Events {
      std::function<void(const std::string& message)> onMessage;
      std::function<void(const std::string& error)> onError;
      std::function<void(const std::string& url)> onLoaded;
    };
    virtual ~WebPage() = default;
    virtual void Init(Events events) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    /// The distances from the window's edges.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() = 0;
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
  };
  using OnWebViewClosed = std::function<void(const std::string& message)>;

  /// Work that runs beside the game.
  class Task {
   public:
    virtual ~Task() = default;
    virtual bool IsRunning() = 0;
    virtual Text GetResult() = 0;
  };

  virtual ~Plugin() = default;
  static Plugin& Current();
  /// Null brings the desktop's back.
  static void Install(std::unique_ptr<Plugin> plugin);

  // Start and end.
  virtual void Init(int language, bool log);
  virtual void Finish() {}
  virtual void SetClockReceiverEnable(bool /*enable*/) {}
  virtual void SetParam(const std::string& key, const std::string& value) { params_[key] = value; }
  virtual Text GetParam(const std::string& key);

  // The device.
  virtual int GetSdk() { return 34; }
  virtual std::string GetRelease() { return "14"; }
  virtual std::string GetModel();
  virtual std::string GetPackageName() { return "org.velmo.merrowhill"; }
  virtual bool IsTablet() { return false; }
  virtual bool SupportsDepth24();
  /// 0 is the device's owner.
  virtual int64_t GetSerialNumberForUser() { return 0; }
  /// The charging state and the level in percent.
  virtual std::array<int, 2> GetBatteryInfo();
  virtual void Vibrator(std::span<const int64_t> /*pattern*/) {}
  virtual void ShowDetailsSettings() {}
  virtual void LaunchSetting() {}

  /// Once set, this clock runs on whatever the user does to the machine's. Milliseconds.
  virtual void SetClockTime(int64_t time, int precision);
  virtual int64_t GetClockTime();

  // The display, in the window's own pixels.
  virtual int GetSystemBarHeight() { return 0; }
  virtual int GetStatusBarHeight() { return 0; }
  virtual int GetStatusBarPosition() { return 0; }
  virtual int GetAppWidth();
  virtual int GetAppHeight();
  /// The percentage at which `width` x `height` just fits the application's area, grown by the two amounts.
  virtual float GetScaleRatio(int width, int height, int extraWidth, int extraHeight);
  /// The player decides about the window, so the game's wish is ignored.
  virtual void Fullscreen(bool /*enable*/) {}

  // A text as a picture: width, height and ARGB pixels from the top row down, each a big-endian int. No bytes for a
  // text that takes no room. The size is two big-endian floats.
  virtual Bytes MakeFontTexture(const std::u16string& text, int color, int size);
  /// Thickened by the outline's width on every side.
  virtual Bytes MakeFontTextureBold(const std::u16string& text, int color, int size, int outlineWidth,
                                    int outlineQuality);
  virtual Bytes GetFontTextureSize(const std::u16string& text, int size);

  // Preferences, which are on disk when the call returns.
  virtual bool ExistPreference(const std::string& key) { return preferences_.HasKey(key); }
  virtual std::optional<Bytes> GetPreference(const std::string& key) { return preferences_.GetBytes(key); }
  virtual std::vector<std::string> GetPreferenceKeys() { return preferences_.Keys(); }
  virtual void PutPreference(const std::string& key, std::span<const uint8_t> data);
  virtual void RemovePreference(const std::string& key);

  // Files.
  virtual bool FileExists(const std::string& path);
  virtual std::optional<Bytes> ReadFile(const std::string& path);
  /// Keeps a picture in the "captures" folder of the player's data. False unless `name` is a plain file name.
  virtual bool SaveToSd(const std::string& name, std::span<const uint8_t> data);

  // The table store. Records are packed as TableRecord.h says; a selection without rows answers nothing.
  virtual void InsertSQL(const std::string& table, std::span<const uint8_t> record);
  virtual void UpdateSQL(const std::string& table, std::span<const uint8_t> record, const TableStore::Selection& rows);
  virtual void DeleteSQL(const std::string& table, const TableStore::Selection& rows);
  virtual std::optional<Bytes> SelectSQL(const std::string& table, const Text& column, const std::string& where);

  // Notifications and push messages. `time` is milliseconds since 1970.
  virtual void SendNotification(int64_t /*time*/, const std::string& /*text*/, const std::string& /*option*/) {}
  virtual void CancelNotifications(bool /*notify*/, bool /*alarm*/) {}
  virtual void SetNotificationBackground(bool /*enable*/) {}
  virtual void SetNotificationFilter(int filterLevel);
  virtual int GetNotificationFilter();
  virtual std::vector<std::string> GetNotificationData() { return {}; }
  virtual void RemoveNotificationData() {}
  virtual Text GetGCMRegistrationId() { return registrationId_; }
  virtual void SetGCMRegistrationId(const Text& regId) { registrationId_ = regId; }
  virtual bool CheckPlayServices() { return false; }

  // Permissions.
  virtual bool HasPermission(const std::string& /*name*/) { return true; }
  /// The user has refused and does not want to be asked again.
  virtual bool CheckPermissionConfirmAfter(const std::string& /*name*/) { return false; }
  /// `answer` is called later, on the main thread.
  virtual void RequestPermission(const std::string& name, std::function<void(bool granted)> answer);

  // Advertising. A null handle means that there is no advertisement.
  virtual void StartAdvertisingId() {}
  /// 0 or 1 once the id has been fetched.
  virtual int CheckAdvertisingId() { return 0; }
  virtual std::string GetAdvertisingId() { return {}; }
  virtual std::shared_ptr<Banner> CreateAdMobView(int /*size*/, const std::string& /*unit*/, bool /*fullscreen*/,
                                                  int /*location*/) {
    return nullptr;
  }
  virtual void RemoveAdMobView() {}
  virtual std::shared_ptr<Interstitial> StartInterstitialAd(const std::string& /*unit*/) { return nullptr; }

  // Other applications.
  virtual bool IsInstalledApplication(const std::string& /*package*/) { return false; }
  virtual Text InstalledApplicationList() { return ""; }
  virtual bool LaunchApplication(const std::string& /*package*/, const std::string& /*args*/) { return false; }
  virtual bool CloseVelmoClub() { return false; }
  /// The task's result is a list text: response code, message and bonus information.
  virtual std::shared_ptr<Task> LaunchBonusFlowAsync(const std::string& data, int requestCode);
  virtual bool HasActivityFor(const Intent&) { return false; }
  virtual void StartActivity(const Intent&) {}
  /// Lets the player choose who receives the intent.
  virtual void StartChooser(const Intent&) {}
  /// The address under which another application may read a file of ours.
  virtual std::string GetUriForFile(const std::string& authority, const std::string& path);

  // Web pages. `onClosed` is called on the main thread when the player closes the page. Null: the device has none.
  /// The browser's tab over the game. The desktop opens the page in its browser.
  virtual std::shared_ptr<WebView> CreateCustomTab(OnWebViewClosed onClosed);
  /// The plug-in's own web view, which the desktop lacks.
  virtual std::shared_ptr<WebView> CreateWebView(OnWebViewClosed /*onClosed*/) { return nullptr; }
  /// An outside platform's page component, by its type name; the desktop has none.
  virtual std::shared_ptr<WebPage> CreateWebPage(const std::string& /*typeName*/) { return nullptr; }

  // How this application was started.
  virtual std::string GetLaunchArguments() { return {}; }
  virtual bool HasIntent() { return false; }
  virtual Text GetIntentAction() { return {}; }
  virtual Text GetIntentPackage() { return {}; }
  virtual Text GetIntentScheme() { return {}; }
  virtual std::string GetIntentExtras() { return {}; }
  virtual void SetEmptyIntent() {}
  virtual void SetResult(int /*resultCode*/, const std::string& /*extras*/) {}

 private:
  std::map<std::string, std::string> params_;
  Preferences preferences_{"plugin-preferences"};
  /// What to add to the monotonic clock's milliseconds.
  std::optional<int64_t> clockOffset_;
  Text registrationId_;
};

}  // namespace velmo
