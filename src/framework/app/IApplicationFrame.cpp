/*
 * Takes the application through one frame, from input to the finished picture. Update reads the
 * devices, decides whether the program goes on and runs the update phase; LateUpdate and PreRender
 * prepare the offscreen surfaces; OnGuiEvent then passes touches on and paints when the event is
 * Repaint. A start-up failure in bootError_ replaces all of this with a text and a countdown to
 * the end, and a splash screen stands in for the game's update and draw hooks while it lasts. The
 * phases share their clocks: UpdateFrame sets the start that ServeLoaders measures the frame
 * against, and PreRender the one for the render time.
 */
#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/FrameLogs.h"
#include "framework/app/Handler.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SplashScreen.h"
#include "framework/app/SteamInputManager.h"
#include "framework/app/XboxManager.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JSystem.h"
#include "framework/base/Profiler.h"
#include "framework/base/Trophy.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Offscreen.h"
#include "framework/graphics/SoundPlayer.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Balloon.h"
#include "framework/text/FepPanel.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int64_t kBootErrorMillis = 3000;
constexpr int64_t kDisplayMetricsMillis = 1000;
constexpr int64_t kSupportShortcutMillis = 4000;
constexpr int64_t kDebugShortcutMillis = 400;
// The height is checked before the frame is counted, so the check sees 0 to 19, the first twenty
// counts.
constexpr int kLastHeightWatchFrame = 19;
constexpr int kBalloonTemplateFrame = 5;
// The lowest state of the advertising id's fetch that means "still running".
constexpr unsigned kAdvertisingIdPending = 2;

int64_t Now() { return JSystem::CurrentTimeMillis(); }

bool IsTitle(const FormBase& form) { return form.GetTypeName().Contains(u"Title"); }

// Runs the drawing inside the screen's GUI group.
template <class Drawing>
void InGuiGroup(Drawing drawing) {
  Graphics::InitGUIGroup();
  // The guard closes the group even when the drawing throws.
  const ScopeGuard close([] { Graphics::EndGUIGroup(); });
  drawing();
}

}  // namespace

bool IApplication::IsRendering() { return (instance_ && instance_->rendering_) || Offscreen::IsRendering(); }

float IApplication::StatusBarTouchShift() {
  constexpr int kLastEngineWithoutShift = 539;
  constexpr int kLastSdkWithShift = 25;
  constexpr float kStatusBarPoints = 25;
  const Canvas& canvas = Canvas::GetInstance();
  const Window& window = Window::Current();
  const bool shifted =
      Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && VelmoPlugin::GetEngineVersion() > kLastEngineWithoutShift &&
      VelmoPlugin::GetSDK() <= kLastSdkWithShift && !canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0 &&
      window.Width() < window.Height() && !(instance_ && instance_->illegalHiddenStatusBar_);
  // At a density of 2 the shift is 50 pixels. Once WatchStatusBar has found the bar hidden, it is
  // 0.
  return shifted ? kStatusBarPoints * DisplayMetrics::Density() : 0;
}

// --- Update

void IApplication::Update() {
  if (!bootError_.IsNull()) return WaitOutBootError();
  IgnoringAbort([&] {
    // The update may have removed the last form, so the check comes again after a full frame.
    if (UpdateFrame()) TerminateCheck();
  });
}

void IApplication::WaitOutBootError() {
  // The time runs from the first update that finds the error. If that is at 10000, the program
  // quits at the first update after 13000, whatever forms are left.
  if (bootErrorBeginTime_ == 0) bootErrorBeginTime_ = Now();
  if (Now() - bootErrorBeginTime_ > kBootErrorMillis) TerminateCheck(true);
}

// False when the frame ended early.
bool IApplication::UpdateFrame() {
  Profiler::FrameUpdate();
  const auto sample = Profiler::BeginSample(u"Update");
  WatchStatusBar();
  XboxManager::Update();
  Canvas::GetInstance().Update();
  KInput::Update();
  Trophy::Update();
  if (!splash_ && RunPadShortcuts()) return false;
  // The frame's time budget starts here; ServeLoaders later spends what is left of it.
  measureCPUTime_ = Now();
  WatchScreenHeight();
  if (!splash_) CollectAdvertisingId();

  // A count of 3 lets two updates pass and asks for the quit in the third. The count then stays at
  // 1, so a further update asks again. The game is not updated meanwhile.
  if (delayQuitFrames_ > 0) {
    if (delayQuitFrames_ == 1) {
      Platform::Current().RequestQuit();
    } else {
      --delayQuitFrames_;
    }
    return false;
  }
  if (TerminateCheck()) return false;
  if (Config::DEBUG && Config::Platform() == Platforms::Android && Input::Current().GetKeyDown(KeyCode::Q)) {
    Language::SetTranslateEnable(!Language::TranslateEnable());
  }
  // Input and pad shortcuts have been handled by now, but a paused editor neither counts the frame
  // nor updates the game.
  if (Config::ENGINE_EDITOR && isPause_) return false;

  Image::asyncImageTime_ = 0;
  UpdateResolution();
  // Counted before the update phase, so the first phase already sees 1. Frames that ended early
  // above are not counted.
  ++totalFrames_;
  commonFramesUpdate_ = true;
  const int64_t start = Now();
  // While a FepPanel is current the time stamp stays old, so the refresh comes in the first
  // counted frame after it has gone.
  if (start - lastUpdateDisplayMetrics_ > kDisplayMetricsMillis && !FepPanel::Current()) {
    DisplayMetrics::Update();
    lastUpdateDisplayMetrics_ = start;
  }
  RunUpdatePhase();
  if (Config::USE_STEAM) SteamInputManager::Update();
  updateTime_ = Now() - start;
  return true;
}

void IApplication::RunUpdatePhase() {
  // Declared outside the try block, so the phase still counts as running while Error deals with a
  // failure.
  const ScopedValue updating(update_, true);
  try {
    if (!splash_) {
      if (totalFrames_ >= kBalloonTemplateFrame && Velmolib::resource && !Balloon::HasTemplate()) {
        Balloon::MakeTemplate();
      }
      SoundPlayer::GetInstance().UpdateJingle();
      // Queued calls and update methods run before OnUpdate, so the game sees their effects in the
      // same frame. An exception that leaves one of these steps skips the rest, RaiseUpdated
      // included.
      ExecuteUIMethods();
      handler_->PostDue();
      ExecuteUpdateMethods();
      OnUpdate();
    }
    // Updated handlers are served during the splash screen too.
    RaiseUpdated();
  } catch (const std::exception& error) {
    Error(error);
  }
}

// A portrait screen that comes back taller than it was at the start has lost its status bar.
void IApplication::WatchStatusBar() {
  const PixelSize screen = Window::Current().ScreenSize();
  // The first landscape screen ends the recording for good. With 1080 x 1800 recorded before it, a
  // return at 1080 x 1920 sets the flag. An application that starts in landscape has no size to
  // compare with, so the flag stays unset.
  if (screen.width >= screen.height) {
    updatePortraitSize_ = false;
  } else if (Canvas::GetInstance().IsFullscreen()) {
    return;
  } else if (updatePortraitSize_) {
    portraitSize_ = screen;
  } else if (portraitSize_ && screen.height > portraitSize_->height) {
    illegalHiddenStatusBar_ = true;
  }
}

void IApplication::WatchScreenHeight() {
  const int height = Window::Current().Height();
  if (lastScreenHeight_ == 0) lastScreenHeight_ = height;
  // Later changes are ignored, and lastScreenHeight_ then keeps its old value.
  if (height != lastScreenHeight_ && totalFrames_ <= kLastHeightWatchFrame) {
    touchOffset_ = true;
    lastScreenHeight_ = height;
  }
}

void IApplication::CollectAdvertisingId() {
  // The cast turns a negative state into a huge number, so it counts as still running too. Only 0
  // and 1 end the wait, after which the id is fetched once.
  if (!updateAdvertisingId_ || static_cast<unsigned>(VelmoPlugin::CheckAdvertisingId()) >= kAdvertisingIdPending)
    return;
  advertisingId_ = VelmoPlugin::GetAdvertisingId();
  updateAdvertisingId_ = false;
}

// --- Pad shortcuts

// True when one opened the support form.
bool IApplication::RunPadShortcuts() {
  const FormManagerBase* manager = GetFormManager();
  const Ref<FormBase> top = manager ? manager->GetTopForm() : nullptr;
  bool held = false;
  if (top) {
    const Canvas& canvas = Canvas::GetInstance();
    held =
        (canvas.GetJoystickButton(Canvas::JOYSTICK_INDEX_L) || canvas.GetJoystickButton(Canvas::JOYSTICK_INDEX_ZL)) &&
        IsTitle(*top) && canvas.GetSoftLabelL() == u"ｻｲﾄ";
    if (held && ShortcutHeldLongerThan(kSupportShortcutMillis) && ShowSupportForm()) return true;
    // The debug shortcuts must run even when held is already true, because they also notice that
    // the skip trigger was released. A short-circuiting || would miss that.
    if (Config::DEBUG) held |= RunDebugPadShortcuts(*top, manager->GetFormsNum());
  }
  // All shortcuts share one clock, so it may be cleared only when none of them is held.
  if (!held) beginJoystickTime_ = 0;
  return false;
}

// True while a trigger is held for one of them.
bool IApplication::RunDebugPadShortcuts(const FormBase& top, int formCount) {
  Canvas& canvas = Canvas::GetInstance();
  // A trigger that has a key assigned keeps that key and is no shortcut.
  const auto isFreeTriggerHeld = [&](int index) {
    return canvas.GetJoystick2Keycode(index) == KeyCode::None && canvas.GetJoystickButton(index);
  };

  const bool clickHeld = isFreeTriggerHeld(Canvas::JOYSTICK_INDEX_ZL) && !IsTitle(top) && formCount == 1;
  if (clickHeld && ShortcutHeldLongerThan(kDebugShortcutMillis)) {
    canvas.KeyClick(Canvas::KEY_0);
    // With the clock cleared, the next click needs a full wait again instead of coming in every
    // frame.
    beginJoystickTime_ = 0;
    canvas.SetInputGuardJoystick();
  }

  const bool skipHeld = isFreeTriggerHeld(Canvas::JOYSTICK_INDEX_ZR);
  // Skipping starts once per hold and lasts until the trigger is released.
  if (skipHeld && !canvas.joystickSkip_ && ShortcutHeldLongerThan(kDebugShortcutMillis)) {
    canvas.joystickSkip_ = true;
    beginJoystickTime_ = 0;
  } else if (!skipHeld && canvas.joystickSkip_) {
    canvas.joystickSkip_ = false;
    canvas.inputGuardJoystickAppFrame_ = totalFrames_;
  }
  return clickHeld || skipHeld;
}

bool IApplication::ShortcutHeldLongerThan(int64_t millis) {
  // The first call starts the clock and answers false. With a limit of 400 and a start at 1000,
  // the answer is still false at 1400 and true from 1401.
  if (beginJoystickTime_ == 0) beginJoystickTime_ = Now();
  return Now() - beginJoystickTime_ > millis;
}

// --- Between update and paint

void IApplication::LateUpdate() {
  if (!bootError_.IsNull() || TerminateCheck()) return;
  UpdateResolution();
  if (!splash_) ExecuteUIMethods();
  // The queued calls may have removed the last form.
  if (TerminateCheck()) return;
  FormManagerBase* manager = GetFormManager();
  if (Config::ENGINE_EDITOR && manager && manager->IsPause() && Input::Current().GetKeyDown(KeyCode::KeypadPlus)) {
    manager->FrameAdvance();
  }
  IgnoringAbort(Offscreen::LateUpdateAll);
}

void IApplication::PreRender() {
  renderBeginTime_ = Now();
  if (bootError_.IsNull() && !termination_) IgnoringAbort(Offscreen::RenderAll);
}

// --- Paint

void IApplication::OnGuiEvent(GuiEvent event) {
  if (!bootError_.IsNull()) return DrawBootError();
  if (TerminateCheck()) return;
  UpdateResolution();
  if (resolutionChangedWait_ > 0) {
    --resolutionChangedWait_;
    return;
  }
  if (changeResolution_) return;

  {
    // The scope ends before the built-in panel is drawn, so rendering_ is false again by then.
    const ScopedValue rendering(rendering_, true);
    if (!splash_) ExecuteUIMethods();
    // IsEndGUI also lets an open panel handle its keys. Touches reach the canvas only when no
    // panel is open or the keys have just closed it.
    if (IsEndGUI()) ReadTouches(event);
    // termination_ is read again because the queued calls above may have started the end.
    if (event != GuiEvent::Repaint || termination_) return;
    IgnoringAbort([&] { Repaint(); });
  }
  if (Config::GUI_INPUTPANEL) DrawGUI();
  renderTime_ = Now() - renderBeginTime_;
  WriteFrameLogs();
  if (Config::FAST_LOADER) ServeLoaders();
}

void IApplication::ReadTouches(GuiEvent event) {
  Canvas& canvas = Canvas::GetInstance();
  if (Input::Current().TouchCount() == 0) canvas.touchCancel_ = false;
  if (event == GuiEvent::Pointer) canvas.OnInputUpdate();
}

void IApplication::Repaint() {
  const auto sample = Profiler::BeginSample(u"OnDraw");
  Seb::ThisFrameRenderAnimation();
  Seb::ResetThisFrameRender();
  InGuiGroup([&] {
    if (splash_) {
      DrawSplash();
    } else {
      OnDraw();
    }
  });
}

void IApplication::DrawSplash() {
  Ref<SplashScreen> splash = splash_;
  // The splash is dropped unless it drew without an exception and is not yet disposed. A failing
  // splash therefore cannot hold the game back. The local reference keeps the object alive until
  // then.
  ScopeGuard drop([&] { splash_ = nullptr; });
  Survive("IApplication::DrawSplash", [&] {
    splash->Draw();
    if (!splash->IsDisposed()) drop.Dismiss();
  });
}

void IApplication::DrawBootError() {
  constexpr float kFontSize = 9;
  constexpr float kTextX = 5;
  constexpr float kTextY = 80;
  InGuiGroup([&] {
    Canvas::GetInstance().PaintScreen([&](Graphics& g) {
      const Window& window = Window::Current();
      g.FillRect(0, 0, window.Width(), window.Height(), Graphics::BLACK);
      // The font grows with the scale: 200 % gives a size of 18.
      g.PushFont(ToInt(GetScaleRatio() * kFontSize / 100));
      g.SetColor(Graphics::WHITE);
      g.DrawString(bootError_, kTextX, kTextY);
      g.PopFont();
    });
  });
}

// Spends the rest of the frame's time on workers that wait for the main thread, for as long as they keep asking. It
// waits for their work in steps of a millisecond, and runs it as soon as it comes.
void IApplication::ServeLoaders() {
  // 60 frames a second give 16 ms. A rate of 0 gives 0, and the loop below is not entered.
  const int frameMillis = DivideOrZero(1000, Require(GetFormManager()).GetTargetFps());
  int64_t lastServed = Now();
  // The steps that found nothing are counted as milliseconds too, and the visits served as an eighth of one each,
  // because a stepped clock stands still inside a frame.
  constexpr int kVisitsPerMillisecond = 8;
  int idleSteps = 0;
  // Whichever limit is reached first ends the loop. With 16 ms, 10 empty steps and 48 visits are
  // enough, as 10 + 48 / 8 = 16, even if the clock has not moved.
  for (int steps = 0, visits = 0;
       steps + visits / kVisitsPerMillisecond < frameMillis && Now() - measureCPUTime_ < frameMillis;) {
    // Half a frame without a served call means that the loaders have nothing more: with 16 ms,
    // eight empty steps in a row are enough.
    if (std::max<int64_t>(idleSteps, Now() - lastServed) >= frameMillis / 2) return;
    if (!WaitForQueuedWork(1)) {
      ++steps;
      ++idleSteps;
    }
    if (ExecuteUIMethods() > 0) {
      ++visits;
      lastServed = Now();
      idleSteps = 0;
    }
  }
}

void IApplication::EndFrame() { FrameKeeper::Release(); }

// --- The built-in panels

void IApplication::StartGUI_Input(const String& title, const String& text, int /*mode*/, const String& positive,
                                  const String& negative) {
  panel_.OpenInput(title, text, positive, negative);
}

void IApplication::StartGUI_Dialog(int type, const String& title, const String& message, const String& cmds) {
  panel_.OpenMessage(type, title, message, cmds);
}

void IApplication::DrawGUI() {
  if (IsEndGUI()) return;
  // The panel's scale is a whole number of at least 1: a shorter side of 1080 gives 4, and one of
  // 200 gives 1 instead of 0.
  InitGUI(static_cast<float>(std::max(1, std::min(GetWidth(), GetHeight()) / kDefaultViewport)));
  panel_.HandlePointerAndText();
  // The pointer may just have closed the panel, which then must not be drawn.
  if (!panel_.IsOpen()) return;
  InGuiGroup([&] { Canvas::GetInstance().PaintScreen([&](Graphics& g) { panel_.Draw(g); }); });
}

}  // namespace velmo
