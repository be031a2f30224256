/*
 * Turns the platform's touches into motion events for the surfaces and draws the ripples that
 * follow a press. OnInputUpdate sorts the fingers by phase, RecordTouch completes each one from
 * the position kept in onTouchPointer_, and SendTouchChanges sends the groups in a fixed order
 * through SendTouches to OnTouchEvent. Two flags stop this flow: touchCancel_, set by
 * CancelAllTouches, and invalidTouch_, set by IgnoreTouchesUntilLifted and cleared by
 * ResumeForgottenPress.
 */
#include <utility>

#include "framework/app/ActionReplay.h"
#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/MotionEvent.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/graphics/Velmolib.h"

namespace velmo {
namespace {

// Touches are ignored while the screen is still settling after the launch.
constexpr int kFirstTouchFrame = 11;
// This many fingers or more cancel the touches, in debug mode only.
constexpr int kDebugCancelFingers = 3;
// The bit of pointer 0 in a pointer-down or pointer-up action.
constexpr int kFirstPointerBit = 8;

// Goes through the list from its end, so the surface added last hears of an event first. A null
// manager has no one to deliver to.
template <class Deliver>
void ForSurfacesLastFirst(SurfaceManagerBase* manager, Deliver deliver) {
  if (!manager) return;
  const auto& surfaces = manager->GetSurfaceList();
  for (int i = surfaces.Count() - 1; i >= 0; --i) deliver(*surfaces[i]);
}

}  // namespace

// One finger of a motion event: whole pixels from the top left, and the platform's movement.
struct Canvas::TouchRecord {
  // The platform counts y from the bottom, so it is flipped here. With a height of 1000, a touch
  // at 300 and a shift of 20, y is 1000 - 280 = 720.
  TouchRecord(const Touch& touch, float shift)
      : id(touch.fingerId),
        x(ToInt(touch.position.x)),
        y(Window::Current().Height() - ToInt(touch.position.y - shift)),
        delta{touch.deltaPosition.x, touch.deltaPosition.y, touch.deltaTime},
        speed(touch.trail.LatestSpeed()) {}

  int id;
  int x;
  int y;
  std::array<float, 3> delta;
  PointerTrail::Speed speed;
};

void Canvas::OnInputUpdate() {
  const Input& input = Input::Current();
  if (invalidTouch_ || touchCancel_ || input.TouchCount() == 0 || IApplication::TotalFrames() < kFirstTouchFrame)
    return;
  if (Config::DEBUG && input.TouchCount() >= kDebugCancelFingers) return CancelAllTouches();

  List<TouchRecord> down, moved, cancelled, up;
  for (const Touch& touch : input.Touches()) {
    // Made for stationary fingers too, although they are not sent, and before an ended finger is
    // removed below, since RecordTouch needs the stored position.
    const TouchRecord record = RecordTouch(touch);
    switch (touch.phase) {
      case TouchPhase::Began:
        down.Add(record);
        break;
      case TouchPhase::Moved:
        moved.Add(record);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        (touch.phase == TouchPhase::Ended ? up : cancelled).Add(record);
        onTouchPointer_.Remove(touch.fingerId);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  SendTouchChanges(std::move(down), moved, cancelled, std::move(up));
}

Canvas::TouchRecord Canvas::RecordTouch(const Touch& touch) {
  const float shift = IApplication::StatusBarTouchShift();
  const FingerState now{touch.position.x, touch.position.y - shift};
  TouchRecord record(touch, shift);
  if (touch.phase == TouchPhase::Began) onTouchPointer_.Set(touch.fingerId, {});
  if (FingerState* last = onTouchPointer_.Find(touch.fingerId)) {
    auto& [dx, dy, seconds] = record.delta;
    // The squared length is compared: a platform movement of (0.6, 0.6) gives 0.72 and is worked
    // out again from the stored position, while (1, 0) is kept.
    if (dx * dx + dy * dy < 1) {
      dx = (now.x - last->x) * seconds;
      dy = (now.y - last->y) * seconds;
    }
    *last = now;
  }
  return record;
}

// A finger that comes or goes while no other moves begins or ends the gesture; any other joins or leaves it.
void Canvas::SendTouchChanges(List<TouchRecord> down, const List<TouchRecord>& moved,
                              const List<TouchRecord>& cancelled, List<TouchRecord> up) {
  // Takes the record out of its list, so that the same finger is not sent again with the rest. If
  // two fingers land in one frame and none moves, the first goes out as ACTION_DOWN and the second
  // as ACTION_POINTER_DOWN; if a third is moving, both go out as ACTION_POINTER_DOWN.
  const auto takeFirst = [&](List<TouchRecord>& records) {
    return moved.IsEmpty() && !records.IsEmpty() ? List<TouchRecord>{records.TakeAt(0)} : List<TouchRecord>();
  };
  const List<TouchRecord> firstDown = takeFirst(down);
  const List<TouchRecord> firstUp = takeFirst(up);
  if (!firstDown.IsEmpty()) AddTouchEffect(firstDown[0].x, firstDown[0].y);
  // The order matters: presses come before moves and lifts come last, with the first press opening
  // the sequence and the final ACTION_UP closing it.
  SendTouches(MotionEvent::ACTION_DOWN, firstDown);
  SendTouches(MotionEvent::ACTION_POINTER_DOWN, down);
  SendTouches(MotionEvent::ACTION_MOVE, moved);
  SendTouches(MotionEvent::ACTION_CANCEL, cancelled);
  SendTouches(MotionEvent::ACTION_POINTER_UP, up);
  SendTouches(MotionEvent::ACTION_UP, firstUp);
}

void Canvas::SendTouches(int action, const List<TouchRecord>& records) {
  if (records.IsEmpty()) return;
  // Decided before the loop, because the loop adds pointer bits to action and the comparison would
  // then fail.
  const bool namesPointers = action == MotionEvent::ACTION_POINTER_DOWN || action == MotionEvent::ACTION_POINTER_UP;
  List<int> ids;
  List<float> positions, deltas;
  for (const TouchRecord& record : records) {
    // Fingers sent together share one action: ids 1 and 2 set bits 9 and 10.
    if (namesPointers) action |= Bit(record.id) << kFirstPointerBit;
    ids.Add(record.id);
    // The arrays run in parallel with ids: two positions and three delta values for each finger.
    positions.Add(record.x);
    positions.Add(record.y);
    deltas.AddRange(record.delta);
  }
  MotionEvent evt(action, ids.ToArray(), positions.ToArray(), deltas.ToArray(), false);
  // The event carries the speed of the first finger only; the early return on an empty list
  // guarantees that there is one.
  evt.handSpeedX = records.First().speed.x;
  evt.handSpeedY = records.First().speed.y;
  OnTouchEvent(evt);
}

void Canvas::CancelAllTouches() {
  // From here on OnInputUpdate returns at its first check for as long as the flag is set.
  touchCancel_ = true;
  List<TouchRecord> cancelled;
  for (const Touch& touch : Input::Current().Touches()) {
    // OnInputUpdate calls this before it sends anything for the frame, so no surface has heard of
    // a finger that has just begun, and there is nothing to cancel.
    if (touch.phase == TouchPhase::Began) continue;
    cancelled.Add(TouchRecord(touch, 0));
    onTouchPointer_.Remove(touch.fingerId);
  }
  SendTouches(MotionEvent::ACTION_CANCEL, cancelled);
}

void Canvas::IgnoreTouchesUntilLifted() {
  // Only what is down now began before; a press that comes after, even in the next frame, is the player's next.
  const Input& input = Input::Current();
  invalidTouch_ = input.TouchCount() > 0 || input.GetMouseButton(0);
  // The mouse press is set aside so that ResumeForgottenPress can put it back. With nothing held,
  // mousePress_ stays as it is and an older forgotten press is dropped.
  forgottenMousePress_ = invalidTouch_ ? std::exchange(mousePress_, std::nullopt) : std::nullopt;
  List<TouchRecord> cancelled;
  for (const Touch& touch : Input::Current().Touches()) {
    // OnInputUpdate skips its work while invalidTouch_ is set, so a finger the platform cancels in
    // this frame is reported here, with no movement.
    if (touch.phase != TouchPhase::Canceled) continue;
    cancelled.Add(TouchRecord(touch, 0));
    cancelled.Last().delta = {};
    onTouchPointer_.Remove(touch.fingerId);
  }
  SendTouches(MotionEvent::ACTION_CANCEL, cancelled);
}

// The fingers still down were never cancelled, so their lifting comes as it would have.
void Canvas::ResumeForgottenPress() {
  // Without a preceding ignore this does nothing, so a current mousePress_ is not overwritten.
  if (!std::exchange(invalidTouch_, false)) return;
  mousePress_ = std::exchange(forgottenMousePress_, std::nullopt);
}

bool Canvas::OnTouchEvent(const MotionEvent& evt) {
  // Every surface gets the event; none can hold it back from the others.
  ForSurfacesLastFirst(GetSurfaceManager(), [&](SurfaceBase& surface) { surface.OnReceiveTouchEvent(evt); });
  return true;
}

bool Canvas::OnTrackballEvent(const MotionEvent& evt) {
  ForSurfacesLastFirst(GetSurfaceManager(), [&](SurfaceBase& surface) { surface.OnReceiveTrackballEvent(evt); });
  return true;
}

bool Canvas::CheckInGameView(float x, float y) const {
  const SurfaceBase* view = FindFirstSurface();
  // The left and top edges belong to the view, the right and bottom edges do not: with X 0 and
  // width 480, 479 is inside and 480 is outside. Without a surface nothing is inside.
  return view && x >= view->GetX() && x < view->GetX() + view->GetWidth() && y >= view->GetY() &&
         y < view->GetY() + view->GetHeight();
}

bool Canvas::IsFingerTouch() const {
  // Real fingers do not count while a replay is playing; isReplayInput_ speaks for the replayed
  // ones.
  return (Input::Current().TouchCount() > 0 && ActionReplay::mode_ != ActionReplay::Modes::Play) || isReplayInput_;
}

void Canvas::AddTouchEffect(float x, float y) {
  if (Config::TOUCH_EFFECT_FPS > 0) touchEffects_.Add({ToInt(x), ToInt(y), 0});
}

void Canvas::DrawTouchEffect(Graphics& g) {
  if (Config::TOUCH_EFFECT_FPS < 1) return;
  const int halfSecond = Config::TOUCH_EFFECT_FPS / 2;
  // Runs backwards, so that removing a ripple does not make the loop skip its neighbour.
  for (int i = touchEffects_.Count() - 1; i >= 0; --i) {
    TouchEffect& ripple = touchEffects_[i];
    // The frame is raised before drawing. At 30 frames a second halfSecond is 15, so frames 1 to
    // 14 are drawn and the ripple is removed at 15.
    if (++ripple.frame < halfSecond) {
      Velmolib::DrawTouchEffect(g, ripple.x, ripple.y, ripple.frame, halfSecond);
    } else {
      touchEffects_.RemoveAt(i);
    }
  }
}

}  // namespace velmo
