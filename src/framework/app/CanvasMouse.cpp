#include <algorithm>
#include <cmath>

#include "framework/app/ActionReplay.h"
#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/KeyEvent.h"
#include "framework/app/MotionEvent.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JObject.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/graphics/Offscreen.h"
#include "framework/graphics/UIComponent.h"

namespace velmo {
namespace {

// The made-up fingers start this far apart, and a full zoom value moves one by the step, on a screen of this width.
constexpr int kPinchSpan = 500;
constexpr float kZoomStep = 20;
constexpr int kReferenceWidth = 1920;
constexpr float kZoomThreshold = 0.5f;
constexpr float kZoomPerWheel = -10;
// Outside the phone builds the wheel moves the second finger by this much, and it starts this far from the edge.
constexpr float kPixelsPerWheel = 200;
constexpr int kPinchEdgeRoom = 200;
constexpr int64_t kPinchIdleMillis = 500;

bool IsPhoneBuild() {
  return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
}

bool EitherHeld(KeyCode a, KeyCode b) { return KInput::GetKey(a) || KInput::GetKey(b); }

// The only form shows the world, through an offscreen target or a component.
bool IsWorldScreen() {
  const FormManagerBase* manager = IApplication::FindFormManager();
  if (!manager || manager->GetFormsNum() != 1) return false;
  const Ref<FormBase> form = manager->GetTopForm();
  return Offscreen::OffscreenList().Any([&](const Ref<Offscreen>& target) { return form == target->LayoutOwner(); }) ||
         form->Components().Any([](const Ref<UIComponent>& component) {
           return SimpleClassName(typeid(*component)) == u"WorldComponent";
         });
}

void CaptureFirstSurface(FormManagerBase& manager) {
  Log::Info(Concat(u"Screen(", Window::Current().Width(), u",", Window::Current().Height(), u")"));
  manager.Capture(FindFirstSurface(), nullptr, nullptr, false, false);
}

}  // namespace

// The mouse in this frame, in pixels from the top left.
struct Canvas::MouseSample {
  bool left;
  bool right;
  float x;
  float y;
  float wheel;
};

int Canvas::GetMouseWheelMode() const {
  if (wheelOnList_) return kWheelScrollsList;
  SurfaceBase* view = FindFirstSurface();
  const int preferred = view ? view->GetMouseWheelMode() : 0;
  if (preferred == kWheelScrolls || preferred == kWheelZooms) return preferred;
  return IsWorldScreen() ? kWheelZooms : kWheelScrolls;
}

bool Canvas::IsGameSkip() const {
  return Config::ENGINE_EDITOR &&
         (Input::Current().GetMouseButton(1) ||
          (EitherHeld(KeyCode::LeftControl, KeyCode::RightControl) && IApplication::IsMetaKeyEnable()));
}

// --- The mouse as a finger

void Canvas::UpdateMouse() {
  MouseSample mouse = SampleMouse();
  if (Config::ENGINE_EDITOR) {
    ApplyEditorTools(mouse);
    const bool measuring =
        !IsJoystickEnable() && IApplication::IsPaintModeEnable() && EitherHeld(KeyCode::LeftShift, KeyCode::RightShift);
    if (measuring) return;
  }

  if (mouse.left || mouse.right) {
    NotePointingDevice(InputDevices::Mouse, mouse.x, mouse.y);
    AbandonZoom();
  }
  if (!invalidTouch_) TrackMousePress(mouse);

  if (IsJoystickEnable() && mouse.right != onMouseRight_) {
    if (mouse.right) {
      OnKeyDown(KeyCode::Keypad4, KeyEvent(KeyEvent::ACTION_DOWN, KeyCode::Keypad4));
    } else {
      OnKeyUp(KeyCode::Keypad4, KeyEvent(KeyEvent::ACTION_UP, KeyCode::Keypad4));
    }
  }
  onMouseRight_ = mouse.right;
  // The phone builds have already zoomed by the wheel, together with the zoom keys.
  if (!mouse.right && !mousePress_ && !IsPhoneBuild())
    ZoomByWheel(GetMouseWheelMode() == kWheelZooms ? mouse.wheel : 0);
}

Canvas::MouseSample Canvas::SampleMouse() {
  const Input& input = Input::Current();
  const ScreenPoint at = input.MousePosition();
  return {input.GetMouseButton(0), input.GetMouseButton(1), at.x, Window::Current().Height() - at.y, wheelForScreen_};
}

// Records or replays the mouse, and starts a capture that either asks for.
void Canvas::ApplyEditorTools(MouseSample& mouse) {
  using Modes = ActionReplay::Modes;
  FormManagerBase* manager = IApplication::FindFormManager();
  if (!manager) return;
  bool capture = false;
  if (std::exchange(cpatureStart_, false)) {
    manager->SetPause(false);
    capture = !manager->IsCapturing();
  }

  const Modes mode = ActionReplay::mode_;
  if (mode == Modes::Record && !manager->IsPause() && !manager->IsCapturing()) ActionReplay::Push(capture);
  if (mode != Modes::None && !manager->IsCapturing()) {
    if (const auto record = ActionReplay::Pop()) {
      mouse = {record->button_[0], record->button_[1], record->position_[0],
               Window::Current().Height() - record->position_[1], record->wheel_};
      isReplayInput_ = mouse.left || mouse.right;
      if (ActionReplay::captureEnable_) capture = record->capture_;
    } else if (ActionReplay::oldVersion_ ? ActionReplay::oldReplay_.IsEmpty() : mode == Modes::Play) {
      IApplication::GetCurrentApp().Terminate();
    }
  }
  if (capture) CaptureFirstSurface(*manager);
}

// The second click of a quick pair, which the desktop counts as one double click, after the first closed the screen
// under the hand: the press lands on what the closing revealed, which the hand was not aimed at (Back clicked twice on
// a screen whose corner the park's Menu shares). It presses nothing, down to its release.
bool Canvas::IsFollowOnPress() const {
  return Input::Current().MouseClicks() >= 2 && IsClosedToReveal(formsAtLastPress_);
}

List<WeakRef<FormBase>> Canvas::FormsNow() {
  List<WeakRef<FormBase>> forms;
  if (const FormManagerBase* manager = IApplication::FindFormManager()) {
    for (const Ref<FormBase>& form : manager->Forms()) forms.Add(WeakRef<FormBase>(form));
  }
  return forms;
}

// The form that was on top at a press has closed since, and the one on top now lay under it then.
bool Canvas::IsClosedToReveal(const List<WeakRef<FormBase>>& formsAtPress) {
  const FormManagerBase* manager = IApplication::FindFormManager();
  if (!manager || formsAtPress.IsEmpty()) return false;
  const Ref<FormBase> pressed = formsAtPress.Last().Lock();
  const bool closed = !pressed || pressed->GetProcessMode() == FormManagerBase::MODE_FINISH ||
                      !manager->Forms().Any([&](const Ref<FormBase>& form) { return form == pressed; });
  const Ref<FormBase> top = manager->GetTopForm();
  const bool revealed =
      top && top != pressed && formsAtPress.Any([&](const WeakRef<FormBase>& form) { return form.Lock() == top; });
  return closed && revealed;
}

void Canvas::TrackMousePress(const MouseSample& mouse) {
  const bool rightClick =
      mouse.right && surfaceManager_ && surfaceManager_->CheckTouchRightComponent(ToInt(mouse.x), ToInt(mouse.y));
  const bool pressed = mouse.left || rightClick;
  if (followOnPress_) {
    followOnPress_ = mouse.left || mouse.right;
    return;
  }
  if (!pressed && !mousePress_) return;

  int action = MotionEvent::ACTION_MOVE;
  if (!pressed) {
    action = MotionEvent::ACTION_UP;
  } else if (!mousePress_) {
    if (IsFollowOnPress()) {
      followOnPress_ = true;
      return;
    }
    formsAtLastPress_ = FormsNow();
    action = MotionEvent::ACTION_DOWN;
    AddTouchEffect(mouse.x, mouse.y);
  } else if (ToInt(mouse.x - mousePress_->x) == 0 && ToInt(mouse.y - mousePress_->y) == 0) {
    return;
  }
  mousePress_ = pressed ? std::optional(FingerState{mouse.x, mouse.y}) : std::nullopt;

  MotionEvent evt(action, Array<int>{0}, Array<float>{mouse.x, mouse.y}, nullptr, true);
  evt.isRightClick = rightClick;
  const Input& input = Input::Current();
  evt.moveTime = input.MouseMovedMillis();
  evt.eventTime = action == MotionEvent::ACTION_MOVE ? evt.moveTime : input.MouseButtonMillis();
  // A replayed mouse has no trail of its own.
  if (ActionReplay::mode_ == ActionReplay::Modes::None) {
    const PointerTrail::Speed speed = input.MouseTrail().LatestSpeed();
    evt.handSpeedX = speed.x;
    evt.handSpeedY = speed.y;
  }
  OnTouchEvent(evt);
}

// --- Zooming, as a pinch of two made-up fingers

void Canvas::ZoomByWheel(float wheel) {
  if (wheel == 0) return EndIdleZoom();
  const PixelSize screen = Window::Current().ScreenSize();
  const int first = (screen.width - IApplication::GetWidth()) / 2;
  const int second = std::min(first + kPinchSpan, screen.width - kPinchEdgeRoom - 1);
  StepZoom(Pinch(first, second, screen.height / 2), wheel * kPixelsPerWheel);
}

// Negative zooms in.
float Canvas::ZoomValue() const {
  float value = GetJoystickAnalog(JOYSTICK_INDEX_StickRUp, false);
  if (value == 0 && IsPhoneBuild()) value = kZoomPerWheel * wheelForScreen_;
  if (IApplication::TryGetInstance() && IApplication::GetCurrentApp().IsGUIOpen()) return value;

  if (EitherHeld(KeyCode::Minus, KeyCode::KeypadMinus)) return 1;
  if (EitherHeld(KeyCode::Plus, KeyCode::KeypadPlus)) return -1;
  // The keys that carry the plus sign on common layouts.
  const bool plusKey =
      (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && EitherHeld(KeyCode::Colon, KeyCode::Equals)) ||
      (Config::ENGINE_EDITOR && EitherHeld(KeyCode::Equals, KeyCode::Caret));
  return value == 0 && plusKey ? -1 : value;
}

void Canvas::UpdateZoom() {
  const float value = ZoomValue();
  if (std::fabs(value) < kZoomThreshold || mousePress_ || GetMouseWheelMode() != kWheelZooms) return EndIdleZoom();
  const PixelSize screen = Window::Current().ScreenSize();
  const float step = value * -kZoomStep * screen.width / kReferenceWidth;
  const int centre = screen.width / 2;
  const int span = screen.width * kPinchSpan / kReferenceWidth;
  StepZoom(Pinch(step < 0 ? centre - span : centre, centre + span, screen.height / 2), step);
}

void Canvas::StepZoom(const Pinch& start, float step) {
  if (!onMousePinch_) {
    onMousePinch_ = start;
    SendPinch(MotionEvent::ACTION_DOWN, 1);
    SendPinch(MotionEvent::ACTION_POINTER_2_DOWN, 2);
  }
  onMousePinch_->secondX = std::max(onMousePinch_->secondX + step, onMousePinch_->firstX);
  SendPinch(MotionEvent::ACTION_MOVE, 2);
  onMousePinchTime_ = JSystem::CurrentTimeMillis();
}

void Canvas::EndIdleZoom() {
  if (!onMousePinch_ || JSystem::CurrentTimeMillis() - onMousePinchTime_ < kPinchIdleMillis) return;
  SendPinch(MotionEvent::ACTION_POINTER_2_UP, 2);
  onMousePinch_.reset();
}

void Canvas::AbandonZoom() {
  if (!std::exchange(onMousePinch_, std::nullopt) || !surfaceManager_) return;
  for (const Ref<SurfaceBase>& surface : surfaceManager_->GetSurfaceList()) surface->ClearTouchLists();
}

void Canvas::SendPinch(int action, int fingers) {
  const auto [firstX, secondX, y] = *onMousePinch_;
  MotionEvent evt(action, Array<int>{0, 1}.Slice(0, fingers), Array<float>{firstX, y, secondX, y}.Slice(0, 2 * fingers),
                  nullptr, true);
  evt.isMadeUp = true;
  OnTouchEvent(evt);
}

}  // namespace velmo
