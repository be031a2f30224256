#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/app/BuiltInPanel.h"
#include "framework/base/ReflectionUtil.h"
#include "framework/base/Vocabulary.h"
#include "framework/data/Config.h"
#include "framework/data/Point.h"
#include "platform/Platform.h"

namespace velmo {

class CommonControl;
class FormBase;
class FormManagerBase;
class Handler;
class ResourceManager;
class ServerRequest;
class SplashScreen;

// The one application object. The game derives from it, supplies the hooks, and hands it to `Platform::Run`; it turns
// the platform's calls into start-up, frames, pauses and an orderly end.
//
// The static members also work while there is no application, as in tests of lower layers: the thread that started the
// process is then the main thread, no frames pass and the scale is 100 %. Main thread only, unless a member says more.
class IApplication : public Object, public PlatformListener {
 public:
  using UIMethod = std::function<void()>;
  using WaitMethod = std::function<bool()>;
  enum class Permissions { WRITE_EXTERNAL_STORAGE };
  // Is told whether the permission was granted. After a refusal, true asks for the standard error dialog.
  using OnRequestPermissionResult = std::function<bool(bool granted)>;

  ~IApplication() override;

  // --- The application

  // The game's constructor calls this with itself.
  static void Init(IApplication& app);
  // Throws when there is none.
  static IApplication& GetCurrentApp() { return Require(instance_); }
  static IApplication& GetInstance() { return GetCurrentApp(); }
  static IApplication* TryGetInstance() { return instance_; }
  // The game's classes by name.
  static const ReflectionUtil::Package* GetEntryAssembly();
  virtual FormManagerBase* GetFormManager();
  // The application's form manager; without an application, the one made last. May be null.
  static FormManagerBase* FindFormManager();
  static String GetSourceURL();
  static String GetDataPath();

  // --- Lifecycle

  // From any thread.
  static bool IsTermination() { return instance_ && instance_->termination_; }
  bool Visibe() const { return visible_; }
  bool Focus() const { return visible_ && isFocus_; }
  bool HasWindowFocus() const { return isFocus_; }
  bool IsPaused() const { return isPause_; }
  // Tells the form manager that the frames were interrupted, so that it does not catch up on the time lost.
  static void Deactivate();
  // Lets an automatic save finish, stops the workers and removes the forms. The program quits once they are gone.
  void Terminate();
  void Gameover();
  // Quits when the form stack is empty, or when forced. True when it did.
  bool TerminateCheck(bool force = false);
  static bool TerminateCheckEnable() { return terminateCheckEnable_; }
  static void SetTerminateCheckEnable(bool enable) { terminateCheckEnable_ = enable; }
  // Shows the failure to the player and then terminates.
  void Error(const std::exception& error);
  void BootError(const std::exception& error);
  // One of the two was called, so the process should not report success.
  bool HasFailed() const { return failed_; }
  // Sends the service's queued requests on a worker, if there are any.
  void StartAsyncConnectThread();

  // --- The main-thread queue (any thread)

  static bool CheckUiThread();
  // Runs the method on the main thread: at once when called there. With `wait` the caller gets its result or its
  // exception. Without, a failure is only reported, and a method that had to be queued gives a default result.
  template <class Method>
  static std::invoke_result_t<Method&> RunOnUiThread(Method method, bool wait = true);
  // Runs everything queued and returns how many calls succeeded. Main thread.
  static int ExecuteUIMethods();
  // Runs the method at once inside the update phase (true), else in the next one (false). Main thread.
  static bool RunOnUpdate(UIMethod method);
  static int ExecuteUpdateMethods();
  // The handler runs on the main thread at the end of every update phase, for as long as the token is held.
  static Subscription AddUpdatedEvent(UIMethod handler);
  static void RemoveUpdatedEvent(Subscription& subscription) { subscription.Cancel(); }
  // Waits for the condition and returns its last value; a timeout of 0 has no limit. On the main thread it serves the
  // queue meanwhile. Times are milliseconds.
  static bool Wait(const WaitMethod& condition, int64_t interval, int64_t timeout);
  static bool IsWaiting();
  // Sleeps in whole slices of 50 ms, laying the surfaces out again between them.
  static void Sleep(int millis);
  Handler& GetHandler() { return *handler_; }

  // --- Frames

  // From any thread.
  static int TotalFrames() { return instance_ ? instance_->totalFrames_.load() : 0; }
  static int GetTotalFrames() { return TotalFrames(); }
  static bool IsRendering();
  int64_t GetRenderTime() const { return renderTime_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  // The screen height changed during the first frames, as it does when a status bar goes away.
  bool TouchOffset() const { return touchOffset_; }
  bool IsIllegalHiddenStatusBar() const { return illegalHiddenStatusBar_; }
  // Fingers are reported too high while an old Android system shows its status bar. This is the amount, in pixels.
  static float StatusBarTouchShift();

  // --- Viewport, resolution and orientation

  void SetViewport(int width, int height);
  // Width and height of the logical screen.
  static Array<int> GetViewport();
  // Pixels per logical unit, in percent: the largest scale at which the whole viewport fits.
  static float GetScaleRatio(bool forceAuto = false);
  // NaN brings the automatic scale back.
  void SetScaleRatio(float ratio) { fixedScaleRatio_ = ratio; }
  static float GetResolutionScaleRatio() { return instance_ ? instance_->resolutionScaleRatio_.load() : 100.0f; }
  // Renders at this percentage of the window's pixels. From any thread.
  void SetResolutionScaleRatio(float percent);
  float GetHalfResolutionScaleRatio() const;
  void UpdateResolution();
  // The application's area in pixels; the second pair at full resolution.
  static int GetWidth();
  static int GetHeight();
  static int GetWidth2();
  static int GetHeight2();
  // 0 portrait, 1 landscape right, 2 upside down, 3 landscape left. Setting also takes degrees; all else rotates
  // freely.
  static int GetOrientation();
  static void SetOrientation(int code);
  static bool IsAutoOrientation();
  void ResetOrientation();
  static bool IsSide();
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool) {}
  static void SetScreenLimit(bool limit);
  static Point GetMouseCursor();
  static void SetMouseCursor(const Point& cursor);

  // --- Permissions

  void RequestPermission(Permissions permission, const String& message, bool reboot, OnRequestPermissionResult method);
  void RequestPermission(const String& name, const String& message, bool reboot, OnRequestPermissionResult method);
  // The device's answers.
  void OnPermit(const String& name);
  void OnNotPermit(const String& name);
  static void ShowPermissionError(const String& name, const String& message);
  static String GetPermissionName(Permissions permission);
  const String& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  const String& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  // --- The built-in text and message panels

  void StartGUI_Input(const String& title, const String& text, int mode, const String& positive,
                      const String& negative);
  void StartGUI_Dialog(int type, const String& title, const String& message, const String& cmds);
  bool IsGUIOpen() const { return panel_.IsOpen(); }
  bool IsEndGUI() { return !panel_.IsOpen() || UpdateGUI(); }
  // Handles the keys; true when that closed the panel.
  bool UpdateGUI() { return panel_.HandleKeys(); }
  void DrawGUI();
  void CancelGUI_Dialog() { panel_.Cancel(); }
  void EndGUI_InputOK() { panel_.Close(BuiltInPanel::kInputOk); }
  void EndGUI_InputCancel() { panel_.Close(BuiltInPanel::kInputCancel); }
  void EndGUI_DialogButton(int result) { panel_.Close(result); }
  String GetGUI_InputText() const { return panel_.Text(); }
  int GetGUI_Result() const { return panel_.Result(); }
  Array<String> GetGUI_ResultTexts() const { return nullptr; }

  // --- Device queries and small services

  static String GetProperty(const String& key);
  static bool IsTablet();
  static int GetSystemBarHeight();
  static int GetBattery();
  static bool IsBatteryCharging();
  static String GetPackageName();
  Array<String> GetLaunchArguments();
  // Cuts a command line at blanks outside double quotes.
  static Array<String> SplitArguments(const String& line);
  const String& GetAdvertisingId() const { return advertisingId_; }
  static void SetReadyAd(bool ready) { readyAd_ = ready; }
  static bool GetReadyAd() { return readyAd_; }
  void SetCommonControl(Ref<CommonControl> control) { commonControl_ = std::move(control); }
  const Ref<CommonControl>& GetCommonControl() const { return commonControl_; }
  // The framework's own pack; null when it could not be loaded.
  static Ref<ResourceManager> GetResource();
  static bool IsPaintModeEnable();
  static bool IsMetaKeyEnable();
  static bool IsTimeSkipEnable();
  static Bytes LoadBytes(const String& path);
  // Posts the keys as the form fields "keyword1", "keyword2" and so on. Call the request's `Step` once a frame until it
  // answers false; `GetRetOfSrvProc` then has the answer, which is empty after a failure or a time-out.
  Ref<ServerRequest> DoProcOnSrv(const String& url, const Array<String>& keys);
  static String GetRetOfSrvProc() { return GetCurrentApp().ret_; }

  // --- The platform's calls

  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void PreRender() final;
  void OnGuiEvent(GuiEvent event) final;
  void EndFrame() final;
  void OnPauseChanged(bool paused) final;
  void OnFocusChanged(bool focused) final;
  void OnQuit() final;
  bool OnCloseRequested() final;
  void OnUncaughtException() final;

  static inline bool screenLimit_ = false;
  // Text drawing counts its frames while this is set.
  static inline bool commonFramesUpdate_ = true;
  // A browser was opened; in the editor, focus changes then count as pause and resume.
  bool openBrowsing_ = false;

 protected:
  IApplication();

  // --- The game's hooks

  // A pack that the application loads for the game at wake-up, and where it puts it.
  struct GamePack {
    String name;
    Ref<ResourceManager>* resource;
  };

  // What the framework needs of the game: its configuration, its packs and its classes by name.
  virtual const Config::Values* GameConfig() { return nullptr; }
  virtual List<GamePack> GamePacks() { return {}; }
  virtual const ReflectionUtil::Package* GameAssembly() { return nullptr; }
  // Opens the support screen, for the title's pad shortcut. False when the game has none.
  virtual bool ShowSupportForm() { return false; }

  // The configuration is in place, the device bridge not yet.
  virtual void OnAwake() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  // Focus gained and lost.
  virtual void OnRestart() {}
  virtual void OnStop() {}
  // The window came back and was hidden.
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  // No worker is running any more.
  virtual void OnDestroy() {}
  virtual void InitGUI(float scale) { panel_.SetScale(scale); }

  // An upper bound for the resolution percentage.
  float resolutionScaleMax_ = kNaN;

 private:
  struct RequestPermissionRecord {
    String name_;
    bool reboot_ = false;
    bool alwaysReboot_ = false;
    OnRequestPermissionResult method_;
  };

  // The queue.
  static void QueueOnUiThread(UIMethod method, bool wait);
  static void ReportUnawaited(const std::exception& error);
  static void ClaimUiThread();
  static void DropQueuedMethods();
  static void RaiseUpdated();

  // Start-up, pause and the end.
  void WakeUp();
  void ApplyConfiguration();
  void StartBridge();
  void LoadGamePacks();
  void LoadFrameworkPack();
  void Suspend();
  void Resume();
  void StopWorkers();
  void ExecuteAsyncConnectMethod();

  // The frame.
  void WaitOutBootError();
  bool UpdateFrame();
  void WatchStatusBar();
  void WatchScreenHeight();
  void CollectAdvertisingId();
  void RunUpdatePhase();
  bool RunPadShortcuts();
  bool RunDebugPadShortcuts(const FormBase& top, int formCount);
  bool ShortcutHeldLongerThan(int64_t millis);
  void DrawBootError();
  void ReadTouches(GuiEvent event);
  void Repaint();
  void DrawSplash();
  void ServeLoaders();

  std::optional<RequestPermissionRecord> TakePermissionRecord(const String& name);
  void RemoveFormsAndTerminate();

  static inline IApplication* instance_ = nullptr;
  static inline bool terminateCheckEnable_ = true;
  static inline bool readyAd_ = true;

  String platform_;
  String dataPath_;
  std::atomic<bool> created_ = false;
  std::atomic<bool> termination_ = false;
  bool failed_ = false;
  bool visible_ = false;
  bool isFocus_ = false;
  bool isPause_ = false;
  int delayQuitFrames_ = 0;
  // The text of the start-up failure on screen; null without one.
  String bootError_;
  int64_t bootErrorBeginTime_ = 0;
  Ref<SplashScreen> splash_;
  std::unique_ptr<Handler> handler_;
  std::atomic<bool> connecting_ = false;

  std::atomic<int> totalFrames_ = 0;
  bool update_ = false;
  bool rendering_ = false;
  int64_t measureCPUTime_ = 0;
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;
  // When the pad shortcut now held was first seen; 0 while none is.
  int64_t beginJoystickTime_ = 0;
  bool updatePortraitSize_ = true;
  std::optional<PixelSize> portraitSize_;
  bool illegalHiddenStatusBar_ = false;
  int lastScreenHeight_ = 0;
  bool touchOffset_ = false;

  static constexpr int kDefaultViewport = 240;
  int viewportWidth_ = kDefaultViewport;
  int viewportHeight_ = kDefaultViewport;
  float fixedScaleRatio_ = kNaN;
  std::atomic<float> resolutionScaleRatio_ = 100;
  bool changeResolution_ = false;
  PixelSize changeResolutionSize_;
  float changeResolutionScaleRatio_ = 0;
  // GUI events that still draw nothing after a change of resolution.
  int resolutionChangedWait_ = 0;
  PixelSize lastWindowSize_;
  ScreenOrientation defaultOrientation_ = ScreenOrientation::AutoRotation;

  // Touched on the main thread only.
  List<RequestPermissionRecord> requestPermissionTable_;
  String lastPermitPermissionName_ = u"";
  String lastNotPermitPermissionName_ = u"";

  BuiltInPanel panel_;
  Ref<CommonControl> commonControl_;
  Array<String> launchArguments_;
  String advertisingId_ = u"";
  bool updateAdvertisingId_ = false;
  String ret_ = u"";
};

template <class Method>
std::invoke_result_t<Method&> IApplication::RunOnUiThread(Method method, bool wait) {
  using Result = std::invoke_result_t<Method&>;
  if (CheckUiThread()) {
    if (wait) return method();
    try {
      return method();
    } catch (const std::exception& error) {
      ReportUnawaited(error);
    }
  } else if constexpr (std::is_void_v<Result>) {
    return QueueOnUiThread(std::move(method), wait);
  } else if (wait) {
    std::optional<Result> result;
    QueueOnUiThread([&] { result.emplace(method()); }, true);
    return std::move(*result);
  } else {
    QueueOnUiThread(std::move(method), false);
  }
  if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
    return Result();
  } else {
    ThrowNullReference();
  }
}

}  // namespace velmo
