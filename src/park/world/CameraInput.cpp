#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "park/state/ParkHost.h"
#include "park/util/MathUtil.h"
#include "park/world/Camera.h"
#include "park/world/Direction.h"
#include "park/world/MapChip.h"
#include "platform/Clock.h"

namespace merrow {
namespace {

// Cursor steps and the glide are sized for 30 frames a second; the cursor's are stretched for slower frames.
constexpr float kNominalFrameMs = 33.333332f;
constexpr double kNominalFrameNanos = 1e9 / 30;
// A drawn frame this close to a whole number of the game's frames counts as that many: the clock's steps are cut to
// whole nanoseconds.
constexpr float kFrameSlack = 1e-3f;
constexpr int kShortestFrameMs = 33;
constexpr int kLongestFrameMs = 100;
constexpr int kScreenEdge = 24;
constexpr int kJoystickSpeed = 12;

constexpr int kDragSlop = 3;
constexpr int kRememberedDrags = 5;
constexpr int kFlingFadeMs = 500;
constexpr float kFriction = 1.2f;
constexpr float kBrake = 100;
constexpr float kBrakeBelowSpeed = 3;
constexpr float kLeastSpeed = 0.5f;

constexpr int kPinchPauseMs = 150;
constexpr int kScaleMinZoomedIn = 95;

struct Held {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;

  bool Any() const { return up || down || left || right; }
};

Held HeldKeys(bool sideKeysTaken) {
  Canvas* canvas = Canvas::TryGetInstance();
  if (!canvas) return {};
  return {canvas->CheckKeyState(Canvas::KEY_UP), canvas->CheckKeyState(Canvas::KEY_DOWN),
          !sideKeysTaken && canvas->CheckKeyState(Canvas::KEY_LEFT),
          !sideKeysTaken && canvas->CheckKeyState(Canvas::KEY_RIGHT)};
}

// The arrows move the cursor a cell at a time along the grid, each to the neighbour that lies an eighth of a turn
// clockwise from its own way on screen: Up to the upper right, Right to the lower right, Down to the lower left and Left
// to the upper left. A key steps as it goes down and, held, steps on after a pause.
constexpr int kKeyRepeatDelayMs = 400;
constexpr int kKeyRepeatEveryMs = 120;

Location CellStepFor(const Held& held) {
  using Offset = Direction::Offset;
  return held.up ? Offset::Up : held.right ? Offset::Right : held.down ? Offset::Down : Offset::Left;
}

// The cursor's step, in pixels a frame, along a diagonal and along an axis.
struct CursorStep {
  int diagonal;
  int straight;
};
// The longer a direction is held, the faster the cursor goes: faster once it has been held this many frames, and
// fastest after the second count.
constexpr int kFasterAfterFrames = 4;
constexpr int kFastestAfterFrames = 21;
constexpr CursorStep kSlowStep{4, 3}, kFasterStep{8, 6}, kFastestStep{10, 12};

// Diagonals follow the slope of the grid.
Point StepFor(const Held& held, int framesHeld) {
  const CursorStep step = framesHeld < kFasterAfterFrames    ? kSlowStep
                          : framesHeld < kFastestAfterFrames ? kFasterStep
                                                             : kFastestStep;
  const int x = held.right ? 1 : held.left ? -1 : 0;
  const int y = held.up ? -1 : held.down ? 1 : 0;
  return x != 0 && y != 0 ? Point(x * step.diagonal, y * step.diagonal / 2)
                          : Point(x * step.straight, y * step.straight);
}

std::optional<std::array<float, 3>> JoystickPointer() {
  const Canvas* canvas = Canvas::TryGetInstance();
  return canvas && Config::IsConsole() ? canvas->GetJoystickPointer(true) : std::nullopt;
}

}  // namespace

bool Camera::UpdateCursor() {
  const int64_t now = JSystem::CurrentTimeMillis();
  const int64_t elapsed =
      MathUtil::Clamp(now - std::exchange(lastMoveCursorTime_, now), kShortestFrameMs, kLongestFrameMs);
  const Point before = Cursor();
  const int64_t nanos = Clock::Current().MonotonicNanos();
  const int64_t sinceLast =
      std::clamp<int64_t>(nanos - std::exchange(lastCoastNanos_, nanos), 0, int64_t{kLongestFrameMs} * 1'000'000);

  const Held keys = HeldKeys(sideKeysTaken_);
  StepCellByKeys(keys.Any() ? std::optional(CellStepFor(keys)) : std::nullopt, static_cast<int>(elapsed));
  const CursorStep step = ReadCursorStep(static_cast<int>(elapsed), keys.Any());
  if (step.offset != Point()) {
    ++cursorPressCnt_;
    ApplyCursorStep(step);
  } else {
    cursorPressCnt_ = 0;
    if (!keys.Any() && touchCameraSpeed_ != PointF()) {
      Coast(static_cast<float>(static_cast<double>(sinceLast) / kNominalFrameNanos));
      return true;
    }
  }

  const bool moved = Cursor() != before;
  cursorHideWait_ = moved ? CURSOR_HIDE_WAIT : std::max(0, cursorHideWait_ - 1);
  return moved;
}

void Camera::StepCellByKeys(const std::optional<Location>& step, int elapsedMs) {
  if (!step || JoystickPointer()) {
    keyHeldMs_ = kNoKeyHeld;
    return;
  }
  if (keyHeldMs_ == kNoKeyHeld) {
    keyHeldMs_ = 0;
  } else if ((keyHeldMs_ += elapsedMs) >= kKeyRepeatDelayMs) {
    keyHeldMs_ -= kKeyRepeatEveryMs;
  } else {
    return;
  }
  const Point from = std::exchange(touchCursorRevision_, false) ? ViewCenter() : Cursor();
  SetCursor(MapChip::ToIsometricViewCenter(MapChip::ToCellLocation(PointF(from)) + *step), true);
  touchCameraSpeed_ = {};
}

Camera::CursorStep Camera::ReadCursorStep(int elapsedMs, bool keysHeld) const {
  if (const auto stick = JoystickPointer()) {
    return {{ToViewUnits(ToInt((*stick)[0] * kJoystickSpeed)), ToViewUnits(ToInt((*stick)[1] * kJoystickSpeed))}};
  }
  if (keysHeld || swipeEnabled_) return {};

  // The strip lies along the edge of what the bars and stocks leave open to the map, which is the window's edge where
  // no bar stands: a carried piece stops below a bar, and the hand that pushes on into the bar steps the view on.
  const ParkHost& host = ParkHost::Current();
  const Point touch = host.LastTouchPoint();
  const Rect open = host.OpenMapArea();
  const Held edges{.up = touch.Y < open.Top() + kScreenEdge,
                   .down = touch.Y > open.Bottom() - kScreenEdge,
                   .left = touch.X < open.Left() + kScreenEdge,
                   .right = touch.X > open.Right() - kScreenEdge};
  const PointF step = StepFor(edges, cursorPressCnt_);
  return {Point(step * (elapsedMs / kNominalFrameMs)), true};
}

void Camera::ApplyCursorStep(const CursorStep& step) {
  glide_.reset();
  if (step.fromScreenEdge) {
    // The view steps on as far as its limits let it, as a drag of the map does, and the cursor goes as far as the view:
    // a piece carried into the strip stays where the hand holds it, on the map, also once it is let go there. A view
    // that stands past a limit, as a zoom may leave it, goes no further out but is not pulled back.
    const PointF within =
        WithinLimits(position_.X + static_cast<float>(step.offset.X), position_.Y + static_cast<float>(step.offset.Y));
    const auto along = [](int wanted, float room) {
      const float most = static_cast<float>(wanted);
      return ToInt(wanted > 0 ? std::clamp(room, 0.0f, most) : std::clamp(room, most, 0.0f));
    };
    const Point taken(along(step.offset.X, within.X - position_.X), along(step.offset.Y, within.Y - position_.Y));
    SetCursor(Cursor() + taken);
    position_ += PointF(taken);
  } else {
    if (std::exchange(touchCursorRevision_, false)) SetCursorToCenterOfScreen();
    const Point cursor = Cursor() + step.offset;
    SetCursor(cursor.X, cursor.Y, true);
  }
  touchCameraSpeed_ = {};
}

// The glide is reckoned in the game's frames of 30 a second, whatever the pace of the drawn ones: each such frame moves
// the view by the speed and then slows it by a sixth, or to a stop once it is slow. A drawn frame takes as much of them
// as its time covers, the part of one included, so that a flick glides as far and as long at any pace; at 30 frames a
// second each drawn frame is one of them.
void Camera::Coast(float frames) {
  PointF& speed = touchCameraSpeed_;
  while (frames > 0 && speed != PointF()) {
    const float rest = 1 - coastedOfFrame_;
    if (frames < rest - kFrameSlack) {
      touchCameraDecimal_ += speed * frames;
      coastedOfFrame_ += frames;
      break;
    }
    touchCameraDecimal_ += coastedOfFrame_ == 0 ? speed : speed * rest;
    frames -= rest;
    coastedOfFrame_ = 0;
    speed /= speed.Length2() <= kBrakeBelowSpeed * kBrakeBelowSpeed ? kBrake : kFriction;
    if (std::abs(speed.X) < kLeastSpeed) speed.X = 0;
    if (std::abs(speed.Y) < kLeastSpeed) speed.Y = 0;
  }

  const Point whole(touchCameraDecimal_);
  touchCameraDecimal_ -= PointF(whole);
  if (swipeEnabled_) {
    SetCameraPosition(Point(position_) + whole);
  } else {
    const Point cursor = Cursor() + whole;
    SetCursor(cursor.X, cursor.Y, true);
  }
  if (speed == PointF()) cursorHideWait_ = CURSOR_HIDE_WAIT;
}

void Camera::OnTouchCamera(int type, int v, const TouchEvent& e) {
  const ParkHost& host = ParkHost::Current();
  if (host.IsChoosingInformation()) return;
  // Where the player has gone on to place something, the park's script waits, and so would its talk: the map is theirs.
  if (HoldsTheMap() && host.IsMainState()) return;
  const Point viewPoint(ToInt(position_.X + ToViewUnits(e.x)), ToInt(position_.Y + ToViewUnits(e.y)));
  const Point delta(ToViewUnits(e.dx), ToViewUnits(e.dy));
  if (type == TouchEvent::TYPE_GRID_DRAG && !AcceptDrag(e)) return;

  const Ref<TouchEvent> inView = New<TouchEvent>(e);
  inView->x = viewPoint.X;
  inView->y = viewPoint.Y;
  inView->dx = delta.X;
  inView->dy = delta.Y;
  OnTouchCameraEvent(type, v, *inView);

  if (!swipeEnabled_) SetCursor(viewPoint);
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      return OnDown(e, viewPoint);
    case TouchEvent::TYPE_GRID_DRAG:
      return OnDrag(delta, e.time);
    case TouchEvent::TYPE_ON:
      return OnHold();
    case TouchEvent::TYPE_UP:
      return OnUp(e, delta);
    case TouchEvent::TYPE_CLICK:
      return OnClick();
    case TouchEvent::TYPE_PINCH:
      return OnPinch(e.pinch);
  }
}

bool Camera::AcceptDrag(const TouchEvent& e) {
  if (ParkHost::Current().FingersOnParkView() > 1) return false;
  if (buildLock_ && std::abs(buildDown_.X - e.x) <= kDragSlop && std::abs(buildDown_.Y - e.y) <= kDragSlop)
    return false;
  buildLock_ = false;
  return true;
}

void Camera::OnDown(const TouchEvent& e, const Point& viewPoint) {
  // The map takes no press while a look for a talk holds it, but one on the view that a look has stepped back to for
  // it: the look is left as it was, to come once the hand rests.
  glide_.reset();
  touchCameraPoint_.Clear();
  touchCameraSpeed_ = {};
  cursorHideWait_ = CURSOR_HIDE_WAIT;
  touchDragCamera_ = swipeEnabled_;
  buildDown_ = {e.x, e.y};
  buildLock_ = true;
  if (cursorToTouchEnabled_) SetCursor(viewPoint);
  touchCursorRevision_ = true;
}

void Camera::OnDrag(const Point& delta, int64_t at) {
  if (touchDragCamera_) {
    glide_.reset();
    SetCameraPosition(Point(position_) - delta);
    cursorHideWait_ = 0;
  }
  if (touchCameraPoint_.Count() >= kRememberedDrags) touchCameraPoint_.TakeLast();
  touchCameraPoint_.Insert(0, delta);
  if (!std::exchange(dragged_, true)) dragStartTimeMillis_ = at;
}

// The next drag step starts a new stretch of the drag.
void Camera::OnHold() { dragged_ = false; }

// The map flings on with the hand's move over one of the game's frames, at the hand's speed as it let go: its speed
// over the last stretch of its motion, timed by its own events, so that a flick flings alike at any pace of frames, and
// a hand that stopped before letting go flings nothing (see Coast for the glide). The fling fades with the time since
// the drag's last stretch began.
void Camera::OnUp(const TouchEvent& e, const Point& delta) {
  if (touchDragCamera_ && !touchCameraPoint_.IsEmpty()) {
    const auto percent = static_cast<int>(Graph::Easing(100, 0, kFlingFadeMs, e.time - dragStartTimeMillis_, 100));
    const float perFrame =
        scale_ != 0 ? kNominalFrameMs / 1000 * static_cast<float>(kNormalScale) / static_cast<float>(scale_) : 0;
    const PointF handStep(e.handSpeedX * perFrame, e.handSpeedY * perFrame);
    touchCameraSpeed_ = (PointF(delta) - handStep) * static_cast<float>(percent) / 100;
    touchCameraDecimal_ = {};
    coastedOfFrame_ = 0;
  }
  touchDragCamera_ = false;
  isPinch_ = false;
}

void Camera::OnClick() {
  if (!touchCameraPoint_.IsEmpty()) return;
  Canvas* canvas = Canvas::TryGetInstance();
  if (clickEnabled_ && canvas) canvas->KeyClick(Canvas::KEY_SELECT);
  touchCursorRevision_ = true;
}

void Camera::OnPinch(int amount) {
  glide_.reset();
  constexpr int kDeadZoneEnd = kNormalScale + PINCH_SCALE_PADDING;

  // The dead zone makes a gesture stop at 100 percent; a new gesture leaves it at once.
  const int64_t now = JSystem::CurrentTimeMillis();
  const bool isNewGesture = now - std::exchange(lastPinchTime_, now) > (KInput::IsMouseWheelMove() ? 0 : kPinchPauseMs);
  if (isNewGesture && amount != 0 && pinchScaleValue_ >= kNormalScale && pinchScaleValue_ <= kDeadZoneEnd) {
    pinchScaleValue_ = amount < 0 ? kNormalScale : kDeadZoneEnd;
  }
  pinchScaleValue_ = MathUtil::Clamp(pinchScaleValue_ + amount, GetScaleMin(), kPinchValueMax);

  if (pinchScaleValue_ < kNormalScale) {
    SetScaleMin(ScaleMinForQuality());
    SetScale(pinchScaleValue_);
  } else if (pinchScaleValue_ > kDeadZoneEnd) {
    SetScaleMin(kScaleMinZoomedIn);
    SetScale(pinchScaleValue_ - PINCH_SCALE_PADDING);
  } else {
    SetScale(kNormalScale);
  }
  touchDragCamera_ = false;
  isPinch_ = true;
  pinchScaleFrame_ = 0;
}

}  // namespace merrow
