/*
 * Draws small shared overlays: the connecting and autosave wheels, the privacy link, pad glyphs,
 * the new-text label and the touch ripple. The wheels share DrawWheel but not their pace: the
 * connecting one follows the clock, so extra draws do not speed it up, while the autosave one
 * turns a step at each call. Their state is file-wide, so all places that draw the same wheel
 * share one phase. The privacy link registers its touch region again at each draw, and DrawButtons
 * can also pass the frame it settled on to the current form.
 */
#include "framework/graphics/Velmolib.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/SteamInputManager.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TouchEvent.h"
#include "framework/app/TouchOption.h"
#include "framework/base/JSystem.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/ScopedMatrix.h"

namespace velmo {
namespace {

// The wheel turns in twelve steps.
constexpr int kWheelSteps = 12;
constexpr int kWheelStepDegrees = 30;
constexpr int kWheelStepMillis = 100;
constexpr int kWheelRestartMillis = 10000;

constexpr int kPrivacyTouchId = 3;
constexpr int kPrivacyTouchValue = 310;
constexpr int kPrivacyTouchMargin = 10;

constexpr int kAutoSaveBoxSize = 61;
constexpr int kAutoSaveWheelY = 37;

// Frames of the pad glyph sheets.
constexpr int kGlyphConfirm = 0;
constexpr int kGlyphCancel = 1;
constexpr int kGlyphWithoutPad = 7;
constexpr int kFirstLayeredGlyph = 16;
constexpr int kLastLayeredGlyph = 19;
constexpr int kSecondLayerShift = 16;

constexpr int kNewTextFrames = 16;
constexpr int kRippleSize = 80;
constexpr float kRippleGrowth = 1.5f;

// The time up to which the wheel has been stepped, which may lie up to a step behind the last
// draw.
int64_t lastConnectingTime_ = 0;
int connectingFrame_ = 0;
int autosaveFrame_ = 0;
int autosaveX_ = 0;
int autosaveY_ = 0;

void DrawWheel(Graphics& g, float x, float y, int step) {
  // The remainder is taken before the product: step 14 becomes 2, which turns the wheel by 60
  // degrees.
  WithMatrix(g, Matrix::Rotate(step % kWheelSteps * kWheelStepDegrees),
             [&] { Velmolib::ConnectingAnim().Draw(g, x, y, 0); });
}

void StepConnectingClock() {
  const int64_t elapsed = JSystem::CurrentTimeMillis() - lastConnectingTime_;
  // After a long pause, or when the clock has gone backwards, the wheel starts again at step 0
  // from the present time.
  if (elapsed > kWheelRestartMillis || elapsed < 0) {
    lastConnectingTime_ += elapsed;
    connectingFrame_ = 0;
    return;
  }
  // Only whole steps are taken off the elapsed time, and the rest carries over: 250 ms gives 2
  // steps, moves the time on by 200 and leaves 50 for the next call.
  const int steps = static_cast<int>(elapsed / kWheelStepMillis);
  connectingFrame_ += steps;
  lastConnectingTime_ += steps * kWheelStepMillis;
}

// Without the maker's site in the settings the address is only a path, and the player hears that there is no link.
void OpenPrivacyPage() { Canvas::OpenBrowser(Concat(Config::GetHost("maker"), u"priv.html?pid=", Config::PID)); }

// Null when no glyphs are shown.
Seb* GlyphSheet(int padType) {
  switch (padType) {
    case Canvas::JOYSTICK_BUTTON_SWITCH:
      return &Velmolib::ButtonsSwitch();
    case Canvas::JOYSTICK_BUTTON_PS4:
      return &Velmolib::ButtonsPs4();
    case Canvas::JOYSTICK_BUTTON_XBOX:
      return &Velmolib::ButtonsXbox();
    default:
      return nullptr;
  }
}

}  // namespace

void Velmolib::DrawConnectingAnim(Graphics& g, bool bg) {
  SurfaceBase& surface = Require(SurfaceManagerBase::CurrentSurface());
  DrawConnectingAnim(g, surface.GetGameWidth() / 2, surface.GetGameHeight() / 2, bg);
}

void Velmolib::DrawConnectingAnim(Graphics& g, int x, int y, bool bg) {
  StepConnectingClock();
  if (bg) ConnectingBg().Draw(g, x, y);
  DrawWheel(g, x, y, connectingFrame_);
}

void Velmolib::DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor) {
  DrawPrivacyPolicy(g, x, y, kPrivacyTouchId, anchor);
}

void Velmolib::DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor) {
  SurfaceBase& surface = Require(SurfaceManagerBase::CurrentSurface());
  const Rect bounds = PrivacyPolicy().GetBRect();
  const auto [left, top] = Graphics::GetAnchorPosition(x, y, bounds.Width, bounds.Height, anchor);
  PrivacyPolicy().Draw(g, left, top, surface.CheckTouch(touchId, kPrivacyTouchValue) ? 1 : 0);

  const Ref<TouchOption> option = TouchOption::Create(TouchOption::FLAG_SAME_ID);
  option->OnTouchEvent([](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_UP) OpenPrivacyPage();
  });
  // The image is drawn relative to the origin, which is therefore added for the touch region. The
  // margin goes on both sides: a width of 100 gives a region 120 wide that starts 10 further left.
  surface.AddTouchComponent(touchId, left + g.GetOriginX() - kPrivacyTouchMargin,
                            top + g.GetOriginY() - kPrivacyTouchMargin, bounds.Width + 2 * kPrivacyTouchMargin,
                            bounds.Height + 2 * kPrivacyTouchMargin, kPrivacyTouchValue, option);
}

void Velmolib::SetAutoSavePosition(int x, int y) {
  autosaveX_ = x;
  autosaveY_ = y;
}

void Velmolib::DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
  // The scale ratio is a percentage, so 200 gives a scale of 2.
  const float scale = scaling ? IApplication::GetScaleRatio(false) / 100 : 1;
  autosaveFrame_ = (autosaveFrame_ + 1) % kWheelSteps;
  WithMatrix(g, Matrix::Scale(scale, scale), [&] {
    if (bg) {
      g.SetColor(0, 0, 0, 128);
      g.FillRect(scale * (autosaveX_ - kAutoSaveBoxSize / 2), scale * autosaveY_, kAutoSaveBoxSize, kAutoSaveBoxSize);
    }
    WithMatrix(g, Matrix::Scale(0.5f, 0.5f),
               [&] { DrawWheel(g, scale * autosaveX_, scale * (autosaveY_ + kAutoSaveWheelY), autosaveFrame_); });
    AutoSave().Draw(g, scale * autosaveX_, scale * autosaveY_, 0);
  });
}

void Velmolib::DrawButtons(Graphics& g, float x, float y, int buttonFrame, int layer, bool autoKeyReverse, bool force) {
  // On Steam with no controller, only the glyph for that case or a forced one goes on; otherwise
  // the form is not told either.
  const bool padMissing = Config::APPLI_TYPE == Config::APPLITYPE_STEAM && !SteamInputManager::HasController();
  if (padMissing && !force && buttonFrame != kGlyphWithoutPad) return;

  const Canvas& canvas = Canvas::GetInstance();
  if (autoKeyReverse && (buttonFrame == kGlyphConfirm || buttonFrame == kGlyphCancel)) {
    buttonFrame = buttonFrame == kGlyphConfirm ? canvas.GetJoystickKeyOK() : canvas.GetJoystickKeyCancel();
  }
  // On the second layer, frames 16 to 19 become 32 to 35. The test sees the frame as the confirm
  // and cancel mapping left it.
  if (layer == 1 && buttonFrame >= kFirstLayeredGlyph && buttonFrame <= kLastLayeredGlyph) {
    buttonFrame += kSecondLayerShift;
  }
  if (Seb* glyphs = GlyphSheet(canvas.GetJoystickButtonType())) glyphs->Draw(g, x, y, buttonFrame, 0);

  const FormManagerBase* forms = IApplication::FindFormManager();
  if (!AutoCancelJoystick || !forms) return;
  // Reached also when the pad type has no glyph sheet, so the form gets the mapped frame even if
  // nothing was drawn.
  if (const Ref<FormBase> form = forms->GetCurrentForm()) form->SetAutoCancelJoystick(buttonFrame);
}

void Velmolib::DrawNewText(Graphics& g, float x, float y, int frame, float scale) {
  const auto draw = [&] { NewText().Draw(g, x, y, frame % kNewTextFrames); };
  if (scale == 1) return draw();
  WithMatrix(g, Matrix::Scale(scale, scale), draw);
}

void Velmolib::DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame) {
  // Keeps the easing's duration above zero.
  maxFrame = std::max(maxFrame, 1);
  const int alpha = Graph::Easing(255, 0, maxFrame, frame, 0);
  if (alpha <= 0) return;
  // At a scale ratio of 100 the ripple grows from 80 to 120 while it fades, and half the size is
  // taken off x and y below to keep it centred on the touch.
  const float size =
      IApplication::GetScaleRatio(false) / 100 * Graph::Easing(1.0f, kRippleGrowth, maxFrame, frame, 0) * kRippleSize;
  g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  const ScopeGuard restore([&] { g.SetRenderMode(); });
  g.DrawScaledImage(img()[IMG_TOUCH_EFFECT], x - size / 2, y - size / 2, size, size, 0, 0, kRippleSize, kRippleSize);
}

}  // namespace velmo
