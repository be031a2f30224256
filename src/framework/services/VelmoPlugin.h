#pragma once

#include <array>

#include "framework/base/AnyValue.h"
#include "framework/base/Vocabulary.h"
#include "framework/data/Alignment.h"
#include "framework/data/Size.h"

namespace velmo {

class Bundle;
class Image;
struct Intent;

// The one way to the device. Any thread may call: the work is done on the main thread while the caller waits for its
// answer or its failure. In the editor, and on platforms without the plug-in, each operation has a fallback.
class VelmoPlugin {
 public:
  // A row of the table store. A value is an int, a String, Bytes or null.
  using Record = Dictionary<String, AnyValue>;

  enum { SAFEAREA_LEFT, SAFEAREA_TOP, SAFEAREA_RIGHT, SAFEAREA_BOTTOM, SAFEAREA_MAX };
  // The safe area is measured in points.
  static constexpr int kPixelsPerPoint = 3;
  static constexpr int INPUT_IDOK = 1;
  static constexpr int INPUT_IDCANCEL = 2;
  static const std::array<String, 7> REGION_NAMES;

  VelmoPlugin() = delete;

  // --- Start and end

  static void Init(int language, bool log);
  static void Finish();
  static void SetParam(const String& key, const String& value);
  static String GetParam(const String& key);
  static void LogAndroidOnly(const String& text);

  // --- The device

  static int GetSDK();
  static String GetRelease();
  // The release's digits and points.
  static String GetReleaseNumber();
  // The digits of the engine's version, as one number.
  static int GetEngineVersion();
  static String GetModel();
  static String GetPackageName();
  static bool IsTablet();
  static bool SupportsDepth24();
  // This model's sound has to be restarted after a pause.
  static bool IsDeviceSoundStopOnResume();
  static int64_t GetSerialNumberForUser();
  static bool IsOwner() { return GetSerialNumberForUser() == 0; }
  // The charging state, of which 2 is "charging", and the level.
  static Array<int> GetBatteryInfo();
  static void Vibrator(const Array<int64_t>& pattern);
  // False when there is no device to keep the time.
  static bool SetClockTime(int64_t time, int precision);
  static int64_t GetClockTime();

  // --- The display, in pixels of the rendering resolution

  // The screen. It keeps its size, and GetScaleRatio its answer, while text is being entered.
  static int GetWidth();
  static int GetHeight();
  static int GetAppWidth();
  static int GetAppHeight();
  // The percentage at which a screen of this size fills the application's area.
  static float GetScaleRatio(int width, int height);
  // The screen, cut to the shapes that the desktop-store build supports.
  static Size GetSteamScreenSize();
  static int GetSystemBarHeight();
  static int GetStatusBarHeight();
  static int GetStatusBarPosition();
  static void Fullscreen(bool enable);
  static bool IsFullscreen();
  // The application's area is remembered. These follow a turn of the screen, measure it again, and forget it.
  static void UpdateAppSize();
  static void ResetAppSize();
  static void ResetResolution();

  // The display has a cut-out.
  static bool IsBezelless();
  // Insets in points, by SAFEAREA_ index; null without a cut-out.
  static Array<int> GetSafeArea(bool asymmetrical = false);
  static Alignment GetSensorHousing();
  // The side on which the editor shows its make-believe cut-out. Main thread.
  static inline Alignment sensorHousingAlignment_ = Alignment::Left;

  // --- Dialogs and panels. Those named Show... and ImeOnBlock hold the frames until the player has answered.

  // `buttons` is null or the labels separated by commas. The answer is a BUTTON_ of Dialog, or -1.
  static int ShowDialog(int type, const String& title, const String& message, const String& buttons);
  // `duration` is 0 for short and 1 for long.
  static void ShowToast(const String& text, int duration);

  static String ImeOnBlock(const String& text, int displayMode, int inputMode);
  // A text entry's result has two entries: one that is null after a cancel, and the text.
  static Array<String> ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                                    const String& negative, int maxLength);
  static void StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                            const String& negative, int maxLength);
  static bool IsFepPanelFinish();
  static Array<String> GetFepPanelResult();

  static void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation, int mode);
  static bool IsLanguagePanelFinish();
  // Two entries, of which the first is a number, or null after a cancel.
  static Array<String> GetLanguagePanelResult();

  static void ShowDetailsSettings();
  static void LaunchSetting();

  // --- Text drawn by the device. The pictures are null when it draws nothing.

  static Ref<Image> MakeFontTexture(const String& text, int color, int size);
  static Ref<Image> MakeFontTextureBold(const String& text, int color, int size, int outlineWidth, int outlineQuality);
  // From the device's answer: width, height and ARGB pixels.
  static Ref<Image> MakeFontTexture(const Bytes& data);
  // Width and height.
  static std::array<float, 2> GetFontTextureSize(const String& text, int size);

  // --- Preferences, under the running application's prefix

  static void PutPreference(const String& key, const Bytes& data);
  // Null for a key that is not there.
  static Bytes GetPreference(const String& key);
  static void RemovePreference(const String& key);
  // With their prefix.
  static Array<String> GetPreferenceKeys();

  // --- Files

  static bool FileExists(const String& path);
  // Null for a missing file.
  static Bytes ReadFile(const String& path);
  // "{date}" in the name becomes the date and time, and a name without a point is only the extension. These give the
  // name under which the device has kept the file, or null.
  static String SaveToSd(const String& file, const Bytes& data);
  static String SaveToTmpCaptureDirectory(const String& file, const Bytes& data);
  static void DeleteTmpCaptureDirectory();
  static bool ExistsSaveDirectory(const String& dirName);
  // Replaces `dst`, unless `src` is missing.
  static void CopyDirectory(const String& src, const String& dst);

  // --- The table store. A null `where` is every row. Text from outside goes into `whereArgs`, never into `where`.

  static Bytes PackRecords(const Record& records);
  static void InsertSQL(const String& table, const Record& records);
  static void UpdateSQL(const String& table, const Record& records, const String& where,
                        const Array<String>& whereArgs);
  static void DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs);
  // `where` has the form "column=...".
  static bool ExistsSQL(const String& table, const String& where);
  // The column `get`, or all for null. Null when the device finds nothing.
  static Array<Record> SelectSQL(const String& table, const String& get, const String& where);

  // --- Notifications and push messages

  static void SendNotification(int64_t delay, const String& text, const String& option);
  static void CancelNotifications(bool notify, bool alarm);
  static void ClearNotifications(bool notify, bool alarm) { CancelNotifications(notify, alarm); }
  static void SetNotificationBackground(bool enable);
  static void SetNotificationFilter(int filterLevel);
  static int GetNotificationFilter();
  // Without a device the first gives null and the second no entries.
  static Array<String> GetNotificationData();
  static Array<String> GetNotificationDataDirect();
  static void RemoveNotificationData();
  static String GetGCMRegistrationId();
  static void SetGCMRegistrationId(const String& regId);
  static bool CheckPlayServices();

  // --- Permissions and the advertising id

  static bool HasPermission(const String& permissionName);
  // The player has refused and does not want to be asked again.
  static bool CheckPermissionConfirmAfter(const String& permissionName);
  // The application's whole flow, and the bare request, which is answered through its OnPermit or OnNotPermit.
  static void RequestPermission(const String& permissionName, bool changeReboot);
  static void RequestPermission2(const String& permissionName);

  static void StartAdvertisingId();
  // 0 or 1 once the fetch has ended.
  static int CheckAdvertisingId();
  static String GetAdvertisingId();

  // --- Other applications

  static bool IsInstalledApplication(const String& packageName);
  static String InstalledApplicationList();
  // With `notInstalledMarket`, a failure opens the application's store page.
  static bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket);
  // Any argument may be null or empty.
  static void ShowShareChooser(const String& text, const String& url, const String& imagePath);
  // Waits for the flow. The response code ("0" for success), a message, and the bonus information or null.
  static Array<String> LaunchBonusFlow(const String& data, int requestCode);

  // How this one was started. Each is null when there is no intent.
  static String GetLaunchArguments();
  static bool HasIntent();
  static String GetIntentAction();
  static String GetIntentPackage();
  static String GetIntentScheme();
  static Ref<Bundle> GetIntentExtras();
  static void setEmptyIntent();
  // For the application that started this one. Each extra is a key and a value.
  static void SetResult(int resultCode, const Array<Array<String>>& extras);

  // The companion application, its account, and that account's data on the service. The requests block the caller.
  static bool IsInstalledVelmoClub();
  static bool CloseVelmoClub();
  static String GetAccount();
  static Bytes GetCloudData();
  static void SetCloudData(const Bytes& data);
  static std::optional<Intent> CreateLobiIntent(const String& data, int type, int number);
  // Opens the guide page instead when the companion application cannot.
  static void LaunchLobi(const String& data, int type, int number);

  // --- Facts for request parameters

  // The present time in a pattern of JCalendar.
  static String GetDT(const String& format);
  static String GetPF();
  static String GetPFUID();

  // --- Services of other platforms, which have fixed answers here

  static float Get_iOSVersionF() { return 0; }
  static String Get_iOSVersionS() { return u"Unknown"; }
  static bool IsWeakDrawDevice(const Array<String>& /*devices*/ = nullptr) { return false; }
  static bool IsTapjoyRestriction() { return false; }
  static int IsPB() { return 0; }
  static Array<String> GetLanguageCode(bool /*recheck*/) { return {u"ja", u"JP"}; }
  static int GetRegionIndex() { return 0; }
  static String GetRegionName() { return REGION_NAMES[GetRegionIndex()]; }
  static bool CheckNgWord(const String& /*text*/) { return false; }
  static int64_t GetServerResponseTime() { return 0; }
  static String GetInstallReferrer(const String& /*key*/) { return nullptr; }

  static void iCloudLoadStart(const String& /*key*/) {}
  static void iCloudLoadEnded() {}
  static void iCloudSave(const String& /*key*/, const Bytes& /*data*/) {}
  static void iCloudSaveAsset(const String& /*key*/, const String& /*url*/) {}
  static int iCloudLoadingCount() { return 0; }
  static bool iCloudCheckUpdateSync() { return false; }
  static int CopySaveDirectory(const String& /*src*/, const String& /*dst*/) { return 0; }
  static void BackupCreate() {}
  static bool BackupExists() { return false; }
  static bool BackupRestore() { return false; }

  static void StartArcadeSplash(int /*type*/, int /*color1*/, int /*color2*/, bool /*skip*/) {}
  static bool IsEndArcadeSplash() { return true; }
  static void AuthenticateNativeUser() {}
  static bool IsAuthenticateNativeUser() { return false; }
  static String GetAuthenticateNativeUserName() { return nullptr; }
  static Ref<Image> GetAuthenticateNativeUserImage() { return nullptr; }

  static void ShowScores() {}
  static void SendScore(const String& /*scoreId*/, int64_t /*score*/) {}
  static void StartRankingLoad(const Array<String>& /*scoreIds*/) {}
  static int IsEndRankingLoad() { return -1; }
  static String GetResultRankingLoad() { return u""; }
  static void AchievementShow() {}
  static void AchievementSend(const String& /*achievementId*/, double /*progress*/) {}
  static void AchievementLoad() {}
  static void AchievementResetAll();
  static void TrophyInitialise() {}
  static void TrophyTerminate() {}
  static void TrophyUnlock(int /*trophyId*/) {}
  static bool TrophyIsUnlock(int /*trophyId*/) { return false; }

  static void startInputPanel(const String& /*title*/, const String& /*text*/, int /*maxLength*/) {}
  static bool isEndInputPanel() { return true; }
  static String getResultInputPanel() { return nullptr; }
  static void Share(const String& /*text*/, const String& /*url*/, const String& /*pictureUrl*/) {}
  static void StartNotificationEnableDialog() {}
  static void QuestionDialog_PushNotify() {}
  static bool CheckNotification() { return true; }
  static void jumpNotificationSettings() {}
  static void jumpStore(const String& /*ID*/) {}
  static void JumpStore(int64_t /*appID*/) {}
  static void jumpStoreTolvane() {}

 private:
  // A new application may run on another display.
  static void ForgetDevice();
};

}  // namespace velmo
