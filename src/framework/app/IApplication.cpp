/*
 * Carries the application from start-up through focus and pause changes to its end, and deals with
 * its errors. Awake and Start bring up configuration, bridge and resources, and send failures to
 * BootError. Focus and pause changes are passed on to the forms, the sound and the services. Every
 * regular end goes through Terminate, which does its work once on the UI thread, while OnQuit
 * stops the workers and saves the preferences last. The flags termination_, visible_ and
 * bootError_ tie these stages together.
 */
#include "framework/app/IApplication.h"

#include <cmath>

#include "framework/app/ActionReplay.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/Canvas.h"
#include "framework/app/CommonControl.h"
#include "framework/app/DataFolder.h"
#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/FormWorker.h"
#include "framework/app/GameoverForm.h"
#include "framework/app/Handler.h"
#include "framework/app/SaveRecorder.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SplashScreen.h"
#include "framework/app/XboxManager.h"
#include "framework/base/ClockTime.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JRandom.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/WriteFailure.h"
#include "framework/graphics/SoundPlayer.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/AnalyticsTracker.h"
#include "framework/services/ConnectObject.h"
#include "framework/services/DesktopDialog.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/VelmoAccount.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr char16_t kReplayRecordKey[] = u"DEVCMD_REPLAY_RECORD";
constexpr char kReplayFolder[] = "Assets/Resources/Replay";
// Frames that a picture of the framework's pack may go undrawn before its pixels are dropped.
constexpr int kPackImageLifetime = 40;
// Time for a browser to come up before the program that opened it goes.
constexpr int kBrowserQuitFrames = 3;

void LeaveFullscreenUnlessConfigured() {
  if (!Config::FULLSCREEN) VelmoPlugin::Fullscreen(false);
}

void EnableMultiTouch() {
  Input& input = Input::Current();
  if (!input.IsMultiTouchEnabled()) Log::Info(u"multiTouchEnabled: False -> True");
  input.SetMultiTouchEnabled(true);
}

// The first run of a game package backs its static fields up; a later run finds that backup and
// starts from the restored values.
void KeepStaticFields(const ReflectionUtil::Package* game) {
  if (ApplicationManager::CheckBackupedStaticFields(game)) {
    ApplicationManager::RestoreStaticFields(game);
  } else {
    ApplicationManager::BackupStaticFields(game);
  }
}

void MoveNotificationsToBackground() {
  if (NotifyManager* notifications = NotifyManager::TryGetInstance()) notifications->DoNotify();
  VelmoPlugin::SetNotificationBackground(true);
}

// Goes from the last form to the first. Each call has a Survive of its own, so that a failure in
// one form does not keep the others from being told.
void CallEveryForm(FormManagerBase* manager, FormManagerBase::CallMethodType method) {
  if (!manager) return;
  for (int i = manager->GetFormsNum() - 1; i >= 0; --i) {
    Survive("IApplication: pause or resume of a form", [&] { manager->DoMethod(*manager->GetForm(i), method); });
  }
}

void WriteReplay() {
  const Files::Path folder = kReplayFolder;
  Files::Write(folder / "default.bin", ActionReplay::Save().Span());
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ");
  dialog->SetText(u"リプレイが記録されました。\nフォルダを開きますか？");
  if (dialog->ShowSelection() == Dialog::BUTTON_YES) Window::Current().OpenFolder(folder);
}

}  // namespace

IApplication::IApplication() : handler_(std::make_unique<Handler>()), commonControl_(New<CommonControl>()) {}

IApplication::~IApplication() {
  // An application that Init has not made current, or that another has replaced, leaves the shared
  // state alone.
  if (instance_ != this) return;
  JThread::AbortAndJoinAll();
  // No worker is left to see the flag, and a later application may start its own.
  JThread::abort_ = false;
  // Comes after the join, since a running worker could still add to the queue.
  DropQueuedMethods();
  FrameKeeper::Release();
  Canvas::DestroyInstance();
  instance_ = nullptr;
}

void IApplication::Init(IApplication& app) { instance_ = &app; }

const ReflectionUtil::Package* IApplication::GetEntryAssembly() {
  // A package hosted by ApplicationManager takes precedence over the application's own.
  if (const ReflectionUtil::Package* hosted = ApplicationManager::Current()) return hosted;
  return instance_ ? instance_->GameAssembly() : nullptr;
}

FormManagerBase* IApplication::GetFormManager() { return FormManagerBase::TryGetInstance(); }

FormManagerBase* IApplication::FindFormManager() {
  return instance_ ? instance_->GetFormManager() : FormManagerBase::TryGetInstance();
}

String IApplication::GetSourceURL() { return Config::URL_PACKAGE; }

String IApplication::GetDataPath() {
  // Until ApplyConfiguration has chosen a path, callers get the platform's data folder.
  return instance_ && instance_->created_ ? instance_->dataPath_ : String::FromUtf8(Files::DataFolder().string());
}

// --- Start-up

void IApplication::Awake() {
  try {
    WakeUp();
  } catch (const std::exception& error) {
    BootError(error);
  }
}

// The order matters. The UI thread is claimed before anything is handed to it, and the
// configuration is created before the steps that read Config. OnCreate runs before the packs are
// loaded, so it cannot count on their resources.
void IApplication::WakeUp() {
  ClaimUiThread();
  EnableMultiTouch();
  XboxManager::Create();
  ActionReplay::Create();
  ApplyConfiguration();
  OnAwake();
  StartBridge();
  DisplayMetrics::Update();
  Canvas::GetInstance().SetDisplayCurrent(*this);
  platform_ = String::FromUtf8(Device::Current().Model());
  defaultOrientation_ = Window::Current().RequestedOrientation();
  lastWindowSize_ = Window::Current().WindowSize();
  ActionReplay::Init();
  if (Config::MULTIPLE_PACKAGE) KeepStaticFields(ApplicationManager::Current());
  OnCreate();
  LoadGamePacks();
  LoadFrameworkPack();
  Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);
  const bool wantsSplash = Config::SPLASH == -1 || Config::SPLASH == 1;
  if (wantsSplash && Config::APPLI_TYPE == Config::APPLITYPE_STEAM) splash_ = SplashScreen::Start();
}

void IApplication::ApplyConfiguration() {
  Config::Create(GameConfig());
  // The path must be in place before created_ is set, because GetDataPath answers with dataPath_
  // from then on.
  dataPath_ = ChooseDataPath();
  created_ = true;
  // Replaying and recording both need the same random numbers on every run, so in the editor
  // either one fixes them.
  if (Config::ENGINE_EDITOR &&
      (ActionReplay::CheckReplayFile() || PlayerPrefs::GetString(kReplayRecordKey, u"off") == u"on")) {
    JRandom::fix_ = true;
  }
}

void IApplication::StartBridge() {
  VelmoPlugin::Init(Language::Get(), Config::PRINT);
  VelmoPlugin::CancelNotifications(true, false);
  VelmoPlugin::SetNotificationBackground(false);
  AnalyticsTracker::Setup();
  LeaveFullscreenUnlessConfigured();
}

void IApplication::LoadGamePacks() {
  for (const GamePack& pack : GamePacks()) {
    const Ref<ResourceManager> loaded = New<ResourceManager>();
    loaded->LoadEmbedded(pack.name.ToLowerAscii());
    *pack.resource = loaded;
  }
}

void IApplication::LoadFrameworkPack() {
  try {
    const Ref<ResourceManager> pack = New<ResourceManager>();
    pack->LoadEmbedded(u"velmolib");
    for (const Ref<Image>& image : pack->img) {
      // The pack's image list can have empty entries.
      if (image) image->SetExpiration(true, kPackImageLifetime);
    }
    Velmolib::resource = pack;
  } catch (const Exception& error) {
    // An application may do without the pack.
    Log::Info(error);
  }
}

void IApplication::Start() {
  if (termination_) return;
  try {
    Language::Init();
    LeaveFullscreenUnlessConfigured();
    if (Config::ENGINE_EDITOR) DesktopDialog::EndProcesses();
    // NaN means that no maximum has been set, and the resolution scale then stays as it is.
    if (!std::isnan(resolutionScaleMax_)) SetResolutionScaleRatio(resolutionScaleMax_);
    OnStart();
    Window::Current().KeepAwake();
    OnFocusChanged(true);
    if (Config::USE_ADVERTISING_ID) {
      updateAdvertisingId_ = true;
      VelmoPlugin::StartAdvertisingId();
    }
    // OnFocusChanged has set this already, except after a boot error, when it returns at once. The
    // flag is still needed then.
    visible_ = true;
  } catch (const std::exception& error) {
    BootError(error);
  }
}

// --- Focus and pause

void IApplication::OnFocusChanged(bool focused) {
  if (!bootError_.IsNull()) return;
  // In the editor a lost focus does not stop the game; it only counts as a pause while
  // openBrowsing_ is set. A regained focus takes the normal path below.
  if (Config::ENGINE_EDITOR) {
    if (openBrowsing_) OnPauseChanged(!focused);
    if (!focused) return;
  }
  isFocus_ = focused;
  if (focused) {
    OnRestart();
    visible_ = true;
  } else {
    visible_ = false;
    Deactivate();
    OnStop();
    SoundPlayer::GetInstance().Suspend();
  }
}

void IApplication::OnPauseChanged(bool paused) {
  if (!bootError_.IsNull()) return;
  isPause_ = paused;
  if (paused) {
    Suspend();
  } else {
    Resume();
  }
}

// The forms hear of the suspension before Deactivate, and the application's own OnSuspend comes
// last. Resume keeps the same order of event, forms and application.
void IApplication::Suspend() {
  MoveNotificationsToBackground();
  FormManagerBase::ProcessEvent(AppEventType::Hidden);
  CallEveryForm(GetFormManager(), FormManagerBase::CallMethodType::Suspend);
  Deactivate();
  OnSuspend();
}

void IApplication::Resume() {
  if (NotifyManager* notifications = NotifyManager::TryGetInstance()) notifications->DoCancel();
  VelmoPlugin::SetNotificationBackground(false);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  AnalyticsTracker::DispatchPageView();
  CallEveryForm(GetFormManager(), FormManagerBase::CallMethodType::Resume);
  if (VelmoAccount::IsOpendLoginPage) VelmoAccount::Resume();
  OnResume();
  // Connects still waiting when the application went away get another chance here.
  StartAsyncConnectThread();
  ClockTime::UpdateServerTime();
}

void IApplication::Deactivate() {
  if (FormManagerBase* manager = FindFormManager()) manager->Deactivate();
}

// --- The end

bool IApplication::OnCloseRequested() {
  FormManagerBase* manager = FindFormManager();
  return manager && manager->AskBeforeClosing();
}

// The first steps share one Survive, so that a failure there cannot keep the workers from being
// stopped. OnDestroy follows StopWorkers, when the worker threads have been joined and no longer
// use what it takes down.
void IApplication::OnQuit() {
  Survive("IApplication::OnQuit", [] {
    MoveNotificationsToBackground();
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    XboxManager::Finish();
  });
  StopWorkers();
  IgnoringAbort([&] { OnDestroy(); });
  VelmoPlugin::Finish();
  if (Config::ENGINE_EDITOR) DesktopDialog::EndProcesses();
  // The mode is read before Restore is called. Deleting the key below makes a request to record
  // hold for one run only.
  if (ActionReplay::mode_ == ActionReplay::Modes::Record) WriteReplay();
  PlayerPrefs::DeleteKey(kReplayRecordKey);
  ActionReplay::Restore();
  // A phone writes the preferences out by itself when an application ends.
  PlayerPrefs::Save();
}

void IApplication::StopWorkers() {
  // Nothing that the services have acted on is lost: the steps that such workers hand over may save in their turn.
  Survive("IApplication: the workers of closed forms", [] { IgnoringAbort(FormWorker::AwaitRunningOn); });
  // Must come before Terminate, which cancels an automatic save instead of writing it.
  if (SaveRecorderBase* recorder = SaveRecorderBase::TryGetInstance()) {
    Survive("IApplication: the last automatic save", [&] { recorder->FlushAutoSave(); });
  }
  Survive("IApplication::Terminate", [&] { IgnoringAbort([&] { Terminate(); }); });
  // Needed even if Terminate ran earlier and returns at once now: it raises the abort flag but
  // does not join the threads.
  JThread::AbortAndJoinAll();
}

// Answers true only in the call that starts the end. Without `force`, the application ends once no
// form is left and no closed form's worker runs on; `force` skips both conditions, but not
// terminateCheckEnable_ or a quit that is already delayed.
bool IApplication::TerminateCheck(bool force) {
  if (!terminateCheckEnable_ || delayQuitFrames_ >= 1) return false;
  const FormManagerBase* manager = GetFormManager();
  if (!force && manager && manager->GetFormsNum() > 0) return false;
  // A closed form's worker may still carry a reply that the services have acted on; the frames go on until it is in.
  if (!force && FormWorker::AnyRunningOn()) return false;
  Terminate();
  // Only a browser opened in this very frame delays the quit: if both numbers are 500 the delay is
  // 3 frames, but with a browser opened in frame 499 the quit is requested at once.
  if (totalFrames_ == Canvas::lastOpenBrowserFrame_) {
    delayQuitFrames_ = kBrowserQuitFrames;
  } else {
    Platform::Current().RequestQuit();
  }
  return true;
}

void IApplication::Terminate() {
  RunOnUiThread([this] {
    // Error dialogs, Gameover, TerminateCheck and StopWorkers may all ask for the end; the
    // exchange lets only the first through.
    if (termination_.exchange(true)) return;
    // Aborting the writer of a save would leave the save and its summary out of step.
    if (SaveRecorderBase* recorder = SaveRecorderBase::TryGetInstance()) recorder->CancelAutoSave();
    // Raised before the forms are removed, so workers are already told to stop when their forms
    // go.
    JThread::abort_ = true;
    if (FormManagerBase* manager = GetFormManager()) manager->RemoveAllForms();
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    if (VelmoBase* service = VelmoBase::TryGetInstance()) service->Finish();
    ClockTime::Destroy();
  });
}

void IApplication::Gameover() {
  // On these consoles the player is asked to restart. Elsewhere, or when there is no form manager
  // to show the form, the application terminates.
  const bool console = Config::Platform() == Platforms::NSwitch || Config::IsPS4() || Config::IsXboxConsole();
  FormManagerBase* manager = GetFormManager();
  if (console && manager) {
    manager->Push(New<GameoverForm>());
  } else {
    Terminate();
  }
}

// --- Errors

namespace {

// A failed write is told in plain words; any other failure shows its own text. The raw text is reported either way.
String TextForPlayer(const std::exception& error) {
  // A null string means that WriteFailure has no wording for this error.
  const String told = WriteFailure::MessageFor(error);
  return told.IsNull() ? Log::Describe(error) : told;
}

}  // namespace

void IApplication::Error(const std::exception& error) {
  ReportSwallowed("IApplication::Error", error);
  failed_ = true;
  if (Config::DEBUG) Log::Info(error);
  // If making or showing the dialog throws, this guard still ends the application. Once the dialog
  // is up, its callback takes over that duty and the guard is dismissed.
  ScopeGuard endWithoutDialog([this] { Terminate(); });
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_ERROR, u"ｴﾗｰ");
  dialog->SetText(TextForPlayer(error));
  dialog->Show([this](int) { Terminate(); });
  endWithoutDialog.Dismiss();
}

// With GUI dialogs the error is only kept as text in bootError_, and from then on focus and pause
// changes are ignored. Without them it is handled like any other error, with a dialog that ends in
// Terminate.
void IApplication::BootError(const std::exception& error) {
  if (!Config::GUI_DIALOG) return Error(error);
  ReportSwallowed("IApplication::BootError", error);
  failed_ = true;
  if (Config::DEBUG) Log::Info(error);
  // A failed sign-in brings its own message for the player, so it bypasses TextForPlayer.
  const auto* signIn = dynamic_cast<const SignInException*>(&error);
  bootError_ = signIn ? signIn->Message() : TextForPlayer(error);
}

void IApplication::OnUncaughtException() {
  try {
    // Rethrows the exception being handled in order to learn its type, so this method must be
    // called from within a catch block; with no current exception, `throw;` ends the program.
    // Anything not derived from std::exception passes on to the caller.
    throw;
  } catch (const std::exception& error) {
    Log::Info(error);
    ReportSwallowed("Frame loop", error);
  }
}

// --- The connect thread

void IApplication::StartAsyncConnectThread() {
  const VelmoBase* service = VelmoBase::TryGetInstance();
  // The exchange has to stay last: it marks a connect as running, and must do so only when the
  // other conditions allow a start. If one is already running, it yields true and no second thread
  // starts.
  if (!service || !service->login_ || service->GetAsyncConnectNum() <= 0 || connecting_.exchange(true)) return;
  New<JThread>([this] { ExecuteAsyncConnectMethod(); })->Start();
}

void IApplication::ExecuteAsyncConnectMethod() {
  VelmoBase& service = Require(VelmoBase::TryGetInstance());
  {
    // The guards run in reverse order at the end of this block: the connection is disposed of
    // first, and only then may another connect thread start.
    const ScopeGuard done([this] { connecting_ = false; });
    const Ref<ConnectObject> connection = service.ReadyConnection();
    const ScopeGuard release([&] { connection->Dispose(); });
    try {
      VelmoBase::ExecuteAsyncConnects();
    } catch (const Exception& error) {
      // The network may simply be down; what is left is sent another time.
      Log::Info(error);
    }
  }
  // Reached after failed connects too, if the failure was an Exception, so the service's state is
  // saved on the UI thread either way.
  RunOnUiThread([&] { service.Save(); });
}

}  // namespace velmo
