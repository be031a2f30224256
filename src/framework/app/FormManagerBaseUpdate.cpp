#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/SaveRecorder.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/graphics/SoundPlayer.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/FepPanel.h"

namespace velmo {
namespace {

constexpr int kSecond = 1000;
constexpr int kFormChangeFps = 120;
constexpr int kSlowMotionFrames = 20;
constexpr int kInvisibleSleepMillis = 100;
constexpr int kVibrationMillis = 50;
// After a longer gap the game was away rather than slow, and no more than two frames are ever made up for.
constexpr int kLongestCatchUpGap = 999;
constexpr int kCatchUpFrames = 2;
constexpr int kFirstSelfPacingEngine = 540;
constexpr int kReservedSaveAttempts = 3;
constexpr int kReservedSaveRetryMillis = 500;

int64_t Now() { return JSystem::CurrentTimeMillis(); }

void RunReservedServiceSave() {
  VelmoBase* service = VelmoBase::TryGetInstance();
  if (!service || !service->reserveSaveEnable_ || service->reserveSave_ == VelmoBase::kNoReservedSave) return;
  const int kind = std::exchange(service->reserveSave_, VelmoBase::kNoReservedSave);
  for (int attempt = 1; attempt <= kReservedSaveAttempts; ++attempt) {
    try {
      return kind == VelmoBase::kReservedSaveAll ? service->SaveAll() : service->Save();
    } catch (const Exception& error) {
      if (attempt == kReservedSaveAttempts) ReportSwallowed("The service's reserved save", error);
      JSystem::Gc();
      SleepThroughAbort(kReservedSaveRetryMillis);
    }
  }
}

}  // namespace

bool FormManagerBase::Execute() {
  while (RunPassAndReservedSave() == Pass::Again) {
  }
  endUpdateTime_ = Now();
  const Ref<FormBase> top = GetTopForm();
  const bool slowedOnPurpose = Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK);
  endUpdateForm_ = top && top->IsAlive() && !slowedOnPurpose ? top : nullptr;
  return true;
}

FormManagerBase::Pass FormManagerBase::RunPassAndReservedSave() {
  Pass pass;
  try {
    pass = RunPass();
  } catch (const std::exception&) {
    if (VelmoBase* service = VelmoBase::TryGetInstance()) service->reserveSaveEnable_ = true;
    RunReservedServiceSave();
    throw;
  }
  RunReservedServiceSave();
  return pass;
}

// A pass that returns early keeps the save lock; the next completed one releases every level of it.
FormManagerBase::Pass FormManagerBase::RunPass() {
  thread_ = std::this_thread::get_id();
  if (formStack_.IsEmpty() && !(Config::GUI_DIALOG && Dialog::Current())) return Pass::Complete;
  if (ClearIfTerminating()) return Pass::Complete;
  // Out of sight the game stands still, but the window's close button still asks before it ends.
  const bool visible = PrepareVisibleFrame();
  if (!visible && !showTerminationDialog_) return Pass::Complete;

  WaitForUpdateLock();
  const int64_t now = Now();
  updateStartTime_ = now == updateStartTime_ ? now + 1 : now;
  if (SaveRecorderBase* recorder = SaveRecorderBase::TryGetInstance()) recorder->Lock();

  ResumeTopForm();
  ExecuteInitAndFinish();
  if (ClearIfTerminating() || AskToQuit()) return Pass::Complete;
  ExecuteInitAndFinish();

  if (!visible) {
    // Out of sight, the question alone runs.
    CompletePass();
    return Pass::Complete;
  }
  if (slow_ && ++slowCount_ % kSlowMotionFrames != 0) {
    Canvas::GetInstance().DecideKeyState();
    DispatchTouches();
  } else if (pause_ || asyncThread_) {
    PreUpdate();
    DispatchTouches();
  } else {
    if (UpdateForms() == Pass::Again) return Pass::Again;
    if (std::exchange(frameAdvance_, false)) SetPause(true);
  }
  CompletePass();
  return Pass::Complete;
}

// At termination the forms go without their Finish.
bool FormManagerBase::ClearIfTerminating() {
  if (!IApplication::IsTermination()) return false;
  StopAsyncThread();
  while (!formStack_.IsEmpty()) RemoveFormAt(formStack_.Count() - 1);
  return true;
}

// False while the application is out of sight, when the game stands still.
bool FormManagerBase::PrepareVisibleFrame() {
  if (const IApplication* app = IApplication::TryGetInstance(); app && !app->Visibe()) {
    Deactivate();
    SoundPlayer::GetInstance().Suspend();
    IApplication::Sleep(kInvisibleSleepMillis);
    return false;
  }
  SoundPlayer::GetInstance().Resume();
  SurfaceManagerBase* surfaces = FindSurfaceManager();
  if (surfaces && !surfaceInitialized_) {
    surfaces->DoAdjustSurfaceLayout();
    surfaceInitialized_ = true;
  }
  if (NotifyManager* notifications = NotifyManager::TryGetInstance()) notifications->UpdateValues();
  return true;
}

void FormManagerBase::ResumeTopForm() {
  if (!resume_ || formStack_.IsEmpty()) return;
  const Ref<FormBase> top = GetTopForm();
  currentForm_ = top;
  const ScopeGuard clear([this] { currentForm_ = nullptr; });
  if (top->IsAlive() && DoMethod(*top, CallMethodType::Resume)) {
    resume_ = false;
  } else {
    WarnOnce(*top, u"Resume");
  }
}

// True when the question ends this pass.
bool FormManagerBase::AskToQuit() {
  if (!showTerminationDialog_ || ClearTheWayForTheQuitQuestion()) return false;
  // The question stands over the last frame painted, which must not show the forms that wait behind it.
  if (HidesFormsFromTheQuitQuestion() && !paintedForTheQuitQuestion_) return false;
  showTerminationDialog_ = false;
  // The question names the last save, so an automatic save that is due or being written lands first.
  if (SaveRecorderBase* recorder = SaveRecorderBase::TryGetInstance()) recorder->FlushAutoSave();
  if (Config::GUI_DIALOG) {
    ShowTerminationForm();
    return true;
  }
  if (!DoTerminationDialog()) return false;
  ConfirmExit();
  return true;
}

FormManagerBase::Pass FormManagerBase::UpdateForms() {
  if (ServiceChangedTopForm()) return Pass::Again;
  for (int i = 0; i < formStack_.Count() - 1; ++i) formStack_[i]->continuousUpdate_ = 0;
  if (UpdateTextPanel()) return Pass::Complete;
  if (!formStack_.IsEmpty() && IsWait()) {
    ProcWait();
    if (IsWait()) return Pass::Complete;
  }
  return UpdateTopForm();
}

bool FormManagerBase::ServiceChangedTopForm() {
  VelmoBase* service = VelmoBase::TryGetInstance();
  if (std::exchange(serviceUpdate_, true) || !service) return false;
  const Ref<FormBase> top = GetTopForm();
  service->Update();
  return top != GetTopForm();
}

// True when the built-in panel takes the frame instead of the forms.
bool FormManagerBase::UpdateTextPanel() {
  const Ref<FepPanel> panel = FepPanel::Current();
  if (!panel) return false;
  if (panel->Update()) ExecuteInitAndFinish();
  if (Config::GUI_INPUTPANEL) PreUpdate();
  return Config::GUI_INPUTPANEL;
}

FormManagerBase::Pass FormManagerBase::UpdateTopForm() {
  while (const Ref<FormBase> form = GetTopForm()) {
    HandKeysTo(form);
    if (form->formProcMode_ == MODE_PREUPDATE) {
      if (DispatchTouches()) {
        if (IsWait()) break;
        if (form != GetTopForm()) continue;
      }
      PreUpdate();
      // The back key, which is handled there, may have closed the form, or another opened over it.
      if (form->formProcMode_ == MODE_FINISH || form != GetTopForm()) return Pass::Again;
      if (form->IsAlive()) form->formProcMode_ = MODE_UPDATE;
    }
    if (form->formProcMode_ != MODE_UPDATE) break;

    if (!RunUpdates(form, CountUpdates(*form))) {
      ++form->continuousUpdate_;
      return Pass::Again;
    }
    ExecuteInitAndFinish();
    if (IsWait() || asyncThread_) break;
  }
  return Pass::Complete;
}

// A key belongs to the form that was on top when it went down. When another form comes to the top, in this frame or a
// later one, the keys still held stay behind, so that the key that closed or opened a form does not press, hold or
// repeat on the next one too. The wheel waits to see what the new form shows.
void FormManagerBase::HandKeysTo(const Ref<FormBase>& form) {
  if (keysOwner_.Lock() == form) return;
  keysOwner_ = form;
  Canvas& canvas = Canvas::GetInstance();
  canvas.SetAsideHeldKeys();
  canvas.HoldWheel();
}

// True when the touches led to forms being initialised or finished, or another form came on top as they arrived.
bool FormManagerBase::DispatchTouches() {
  SurfaceManagerBase* surfaces = FindSurfaceManager();
  if (!surfaces) return false;
  const Ref<FormBase> top = GetTopForm();
  TouchesArriving(*surfaces);
  surfaces->DoEvents();
  if (!CheckInitOrFinish()) return top != GetTopForm();
  ExecuteInitAndFinish();
  return true;
}

void FormManagerBase::DoTouchEvents() {
  if (!FindSurfaceManager()) return;
  if (formStack_.IsEmpty() || formStack_.Last()->formProcMode_ == MODE_PREUPDATE) {
    DispatchTouches();
  } else if (CheckInitOrFinish()) {
    ExecuteInitAndFinish();
  }
}

int FormManagerBase::CountUpdates(const FormBase& form) {
  const bool continuing = endUpdateForm_ == &form;
  if (!continuing) frameRateBuf_ = 0;
  const int fps = GetTargetFps();
  const bool ownRate = form.updateFrameRate_ != -1;
  const int rate = ownRate ? form.updateFrameRate_ : fps;

  int count = 1;
  if (ownRate) {
    const int updateMillis = Divide(kSecond, rate);
    const int owed = frameRateBuf_ + Divide(kSecond, fps) - updateMillis;
    const int extra = Divide(owed, updateMillis);
    frameRateBuf_ = owed - extra * updateMillis;
    count = std::max(rate / fps, 1) + extra;
  }

  const int64_t gap = Now() - endUpdateTime_;
  if (continuing && form.frameSkip_ && gap <= kLongestCatchUpGap) {
    const auto lost = static_cast<float>(std::min<int64_t>(gap, Divide(kCatchUpFrames * kSecond, fps)));
    count = std::max(count, ToInt(lost / (static_cast<float>(kSecond) / static_cast<float>(rate)) + 0.1f));
  }
  return count;
}

// True when the form asked to finish.
bool FormManagerBase::RunUpdates(const Ref<FormBase>& form, int count) {
  currentForm_ = form;
  const ScopeGuard clear([this] {
    frameSkipped_ = false;
    currentForm_ = nullptr;
  });
  int& mode = form->formProcMode_;
  for (int i = 0; i < count; ++i) {
    frameSkipped_ = i > 0;
    const bool done = FepPanel::Current() || DoMethod(*form, CallMethodType::Update);
    if (done && mode == MODE_UPDATE) mode = MODE_DRAW;
    if (form != GetTopForm()) return false;
    if (mode == MODE_FINISH) return true;
    if (i + 1 < count && mode == MODE_DRAW) mode = MODE_UPDATE;
  }
  return false;
}

void FormManagerBase::CompletePass() {
  if (SaveRecorderBase* recorder = SaveRecorderBase::TryGetInstance()) recorder->Unlock(true);
  waitLateUpdate_ = false;
  OnUpdated();
  serviceUpdate_ = false;
  ParkWhileSynchronizing();
  ClearIfTerminating();
}

void FormManagerBase::PreUpdate() { Canvas::GetInstance().DecideKeyState(); }

// --- Pacing

int FormManagerBase::GetTargetFps() const {
  if (IsFormChanging()) return kFormChangeFps;
  const Ref<FormBase> top = GetTopForm();
  return top && top->frameRate_ != -1 ? top->frameRate_ : tagFps_;
}

void FormManagerBase::OnUpdated() {
  if (std::exchange(softlabel_, true)) Canvas::GetInstance().UpdateSoftLabel();
  Canvas::BackLight(true);
  if (Now() - profilerTime_ >= kSecond) {
    Profiler::SecondUpdate();
    profilerTime_ = Now();
  }
  if (tagFps_ > 0) {
    if (manualFpsControl_ || VelmoPlugin::GetEngineVersion() < kFirstSelfPacingEngine) PaceFrame();
    oldTime_ = Now();
    CountFrame();
    if (std::exchange(vibrationPending_, false)) Canvas::Vibrator(kVibrationMillis);
  }
  Updated();
}

void FormManagerBase::PaceFrame() {
  const int frameMillis = kSecond / tagFps_;
  // The sleeps are counted as well, because a stepped clock stands still inside a frame.
  for (int slept = 0; slept < frameMillis && Now() - oldTime_ < frameMillis; ++slept) {
    SleepThroughAbort(1);
    if (SurfaceManagerBase* surfaces = FindSurfaceManager()) surfaces->CheckScreenRotation();
  }
}

void FormManagerBase::CountFrame() {
  if (Now() - fpsTime_ < kSecond) {
    ++frameCount_;
    return;
  }
  fps_ = std::max(1, std::exchange(frameCount_, 0));
  fpsTime_ = Now();
}

// --- The update lock

void FormManagerBase::LockUpdate() {
  const std::lock_guard lock(lockUpdateLock_);
  if (lockUpdateCount_++ == 0) lockUpdateTime_ = 0;
}

int64_t FormManagerBase::UnlockUpdate() {
  const std::lock_guard lock(lockUpdateLock_);
  if (--lockUpdateCount_ > 0) return 0;
  lockUpdateCount_ = 0;
  return lockUpdateTime_ == 0 ? 0 : Now() - lockUpdateTime_;
}

void FormManagerBase::WaitForUpdateLock() {
  const auto locked = [this] {
    const std::lock_guard lock(lockUpdateLock_);
    if (lockUpdateCount_ > 0 && lockUpdateTime_ == 0) lockUpdateTime_ = Now();
    return lockUpdateCount_ > 0;
  };
  while (locked()) {
    // The holder may be waiting for the main thread.
    IApplication::ExecuteUIMethods();
    JThread::Sleep(1);
  }
}

bool FormManagerBase::WaitLateUpdate() {
  if (IApplication::CheckUiThread()) return true;
  waitLateUpdate_ = true;
  while (waitLateUpdate_) {
    if (IApplication::IsWaiting()) {
      waitLateUpdate_ = false;
      return false;
    }
    JThread::Sleep(1);
  }
  return true;
}

}  // namespace velmo
