#include <algorithm>
#include <cmath>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/MotionEvent.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/JObject.h"
#include "framework/graphics/UIComponent.h"

// From raw pointer events to the events of each region.
namespace velmo {
namespace {

// A finger that lifts closer than this to where it went down has clicked. Local units.
constexpr float kClickRadius = 15;
constexpr int kDispatchesIgnoredAfterClear = 2;

int Distance(const TouchEvent::PinchPoints& fingers) {
  const double dx = fingers[0][0] - fingers[1][0];
  const double dy = fingers[0][1] - fingers[1][1];
  return ToInt(std::sqrt(dx * dx + dy * dy));
}

// Only the first two fingers pinch, and not the one that the event lifts.
bool CanPinch(int pointerId, int action) {
  if (pointerId != 0 && pointerId != 1) return false;
  const int lifted = pointerId == 0 ? MotionEvent::ACTION_POINTER_1_UP : MotionEvent::ACTION_POINTER_2_UP;
  return (action & lifted) != lifted;
}

// A list can be dragged back to its first item and on to its last, and no further.
void BoundByListPosition(const TouchComponent& c, const SurfaceBase::TouchPoint& start) {
  enum { kItemCount, kVisibleCount, kListArgs };
  constexpr int kTypeMask = 0x7FFF0000;
  TouchOption& option = *c.option;
  // Without both counts the region is no list, and its steps have no bounds.
  if (!std::isnan(option.dragTop) || !std::isnan(option.dragLeft) || c.value == 0 || c.value == -1 ||
      option.args.IsNull() || option.args.Length() < kListArgs) {
    return;
  }
  const int type = c.value & kTypeMask;
  const std::optional<int> own = c.component ? c.component->DoGetTouchValue(type, 0) : std::nullopt;
  const int position = own ? *own : FormManagerBase::GetInstance().GetTopForm()->GetTouchValue(type, 0);
  const auto back = static_cast<float>(position);
  const auto ahead = static_cast<float>(option.args[kItemCount] - position - option.args[kVisibleCount]);
  if (option.dragGridH > 0) {
    option.dragTop = std::trunc(start.dragBaseY - option.dragGridH * back - 1);
    option.dragBottom = std::trunc(start.dragBaseY + option.dragGridH * ahead + 1);
  } else {
    option.dragLeft = std::trunc(start.dragBaseX - option.dragGridW * back - 1);
    option.dragRight = std::trunc(start.dragBaseX + option.dragGridW * ahead + 1);
  }
}

// Whole steps along one axis. A bound of NaN is none.
int GridSteps(int position, float least, float most, float base, float step) {
  if (!(step > 0)) return 0;
  if (!std::isnan(least)) position = std::max(position, ToInt(least));
  if (!std::isnan(most)) position = std::min(position, ToInt(most));
  return ToInt((static_cast<float>(position) - base) / step);
}

// The column or row under the finger. The merged cells count as one.
int CellAt(const Array<int>& cells, int offset, int length, int count) {
  int cell = 0;
  if (count >= 2) cell = ToInt(static_cast<float>(offset) / (static_cast<float>(length) / static_cast<float>(count)));
  if (cells.Length() > TouchOption::kCellMergeSpan) {
    const int start = cells[TouchOption::kCellMergeStart];
    const int span = cells[TouchOption::kCellMergeSpan];
    if (cell >= start + span) {
      cell += 1 - span;
    } else if (cell > start) {
      cell = start;
    }
  }
  return std::max(0, std::min(cell, count - 1));
}

// A finger lifted, or the gesture was given up. The second byte of a pointer's action names the pointer.
bool EndsGesture(int action) {
  constexpr int kActionOfPointer = 0xFF;
  const int ofPointer = action & kActionOfPointer;
  return action == MotionEvent::ACTION_UP || action == MotionEvent::ACTION_CANCEL ||
         ofPointer == MotionEvent::ACTION_POINTER_UP;
}

}  // namespace

// --- Raw events

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& evt) {
  incoming_.Copy(*this, evt);
  Record(incoming_);
}

// The end of the wheel's made-up pinch and a click right after it can come between two dispatches: the click waits,
// or it would be judged as part of the pinch, whose region takes every touch until it ends.
void SurfaceBase::Record(const MotionEventRecord& record) {
  if (puttingOff_) {
    if (IsTracing()) TraceRaw(record, u"waits for the next paint");
    return putOff_.Add(record);
  }
  if (lock_) {
    if (IsTracing()) TraceRaw(record, u"waits for the dispatch that runs");
    return delay_.Add(record);
  }
  if (deferring_ || (record.GetAction() == MotionEvent::ACTION_DOWN && !last_.IsEmpty() &&
                     EndsGesture(last_.GetAction()))) {
    if (IsTracing()) TraceRaw(record, u"waits for a dispatch of its own");
    deferring_ = true;
    return delay_.Add(record);
  }
  if (IsTracing()) TraceRaw(record, start_.IsEmpty() ? u"recorded" : u"recorded after others since the dispatch");
  if (start_.IsEmpty()) start_ = record;
  last_ = record;
  if (multiTouchEnable_) TrackPinch(record);
}

bool SurfaceBase::IsPressRecorded() const { return start_.GetAction() == MotionEvent::ACTION_DOWN; }

// Only the first and the last record since a dispatch count in it, so they are all that has to wait. A surface that
// took no press goes on as it was: what it has, and what comes to it next, is not aimed at the screens stepping aside.
// The press waits for a paint that registers regions: one that is skipped leaves none for it to meet.
void SurfaceBase::PutOffRecorded() {
  if (!IsPressRecorded()) return;
  puttingOff_ = true;
  if (IsTracing()) TraceRaw(start_, u"put off until the next paint");
  putOff_.Add(start_);
  putOff_.Add(last_);
  start_.Clear();
  last_.Clear();
}

// A clear of the touches as a form started spares them: they are aimed at what lies there now, not at that form.
void SurfaceBase::RecordPutOff() {
  if (!std::exchange(puttingOff_, false) || putOff_.IsEmpty()) return;
  invalidTouchFrames_ = 0;
  for (const MotionEventRecord& record : std::exchange(putOff_, {})) Record(record);
}

void SurfaceBase::TrackPinch(const MotionEventRecord& record) {
  const int action = record.GetAction();
  const auto before = std::exchange(pinchPointer_, std::nullopt);
  const bool twoFingers = action != MotionEvent::ACTION_CANCEL && action != MotionEvent::ACTION_OUTSIDE &&
                          record.GetPointerCount() >= 2 && CanPinch(record.GetPointerId(0), action) &&
                          CanPinch(record.GetPointerId(1), action);
  if (!twoFingers) {
    pinchDistance_ = 0;
    return;
  }

  const int offset = record.IsMousePointer() ? 0 : GetTouchOffset();
  const auto finger = [&](int i) { return std::array{ToInt(record.GetX(i)), ToInt(record.GetY(i)) + offset}; };
  pinchPointer_ = {finger(0), finger(1)};
  if (before) {
    pinchDistance_ += Distance(*pinchPointer_) - Distance(*before);
  } else {
    pinchStartPoint_ = *pinchPointer_;
    pinchStart_ = true;
    pinchDistance_ = 0;
  }
}

void SurfaceBase::ClearTouchEvent() {
  if (SimpleClassName(typeid(*this)).Contains(u"Pad")) return;
  invalidTouchFrames_ = kDispatchesIgnoredAfterClear;
  clearTouchEvent_ = true;
}

void SurfaceBase::ClearTouchLists() {
  startTouchList_.Clear();
  lastTouchList_.Clear();
}

// --- The start of a dispatch

void SurfaceBase::DoBegin() {
  lock_ = true;
  touchEvents_.Clear();
  taskBuffer_.Clear();
  touchEventBufferNum_ = 0;
  CancelIfVanished(startTouchList_);
  CancelIfVanished(lastTouchList_);
  components_.SortBy([](const Ref<TouchComponent>& c) { return c->GetPriority(); });
  if (!last_.IsEmpty()) {
    const LocalPoint at = ToLocal(last_);
    lastTouchX = at.x;
    lastTouchY = at.y;
  }
}

// A list stays whole as long as any of its regions is still registered.
void SurfaceBase::CancelIfVanished(List<TouchPoint>& list) {
  if (list.Any([this](const TouchPoint& point) { return GetComponent(point.id, point.value) != nullptr; })) return;
  while (!list.IsEmpty()) touchEvents_.Add(CreateTouchEvent(TouchEvent::TYPE_CANCEL, list.TakeLast().component));
}

void SurfaceBase::TouchDown(int componentId) {
  if (const Ref<TouchComponent> c = GetComponentId(componentId)) touchDownComponent_ = New<TouchComponent>(*c);
}

void SurfaceBase::ProcessTouchDown() {
  const Ref<TouchComponent> c = std::exchange(touchDownComponent_, nullptr);
  if (!c) return;
  AddTask(TouchEvent::TYPE_ENTER, *c);
  BeginGestureOn(*c, LatestRecord().IsEmpty() ? LocalPoint() : ToLocal(LatestRecord()));
}

Ref<TouchEvent> SurfaceBase::CreateTouchEvent(int type, Ref<TouchComponent> component) {
  if (touchEventBufferNum_ == touchEventBuffer_.Count()) touchEventBuffer_.Add(New<TouchEvent>());
  Ref<TouchEvent> e = touchEventBuffer_[touchEventBufferNum_++];
  *e = TouchEvent(type, std::move(component));
  return e;
}

SurfaceBase::TouchPoint SurfaceBase::CreateTouchPoint(TouchComponent& component, LocalPoint at) {
  const auto x = static_cast<float>(at.x);
  const auto y = static_cast<float>(at.y);
  return {component.GetKey(), component.id, component.value, x, y, x, y, &component};
}

// --- The events of one region

bool SurfaceBase::DoEvent(TouchComponent& c) {
  if (last_.IsEmpty() || !CheckTouchComponent(c, last_.GetX(), last_.GetY())) return false;
  if (last_.IsMadeUp() && !HoldsEveryFinger(c, last_)) return false;
  const int action = last_.GetAction();
  const bool beganElsewhere = touchDownComponentId_ != TouchComponent::kNoId && touchDownComponentId_ != c.id;
  if (action != MotionEvent::ACTION_DOWN && c.Check(TouchOption::FLAG_SAME_ID) && beganElsewhere) return false;

  const int first = taskBuffer_.Count();
  const LocalPoint at = ToLocal(last_);
  if (IsTracing() && (action == MotionEvent::ACTION_DOWN || action == MotionEvent::ACTION_UP)) {
    Trace(Concat(action == MotionEvent::ACTION_DOWN ? u"press" : u"release", u" at ", at.x, u",", at.y,
                 u" meets region ", c.id, u",", c.value, u" at ", c.x, u",", c.y, u" ", c.width, u"x", c.height,
                 c.Check(TouchOption::FLAG_THROUGH) ? u", which lets it through" : u""));
  }
  if (action == MotionEvent::ACTION_DOWN) AddDownEvents(c, at);
  if (action == MotionEvent::ACTION_MOVE) AddMoveEvents(c, at);
  if (action == MotionEvent::ACTION_UP) AddUpEvents(c, at);
  InsertPinchEvents(c, first);
  return !c.Check(TouchOption::FLAG_THROUGH);
}

// The fingers that the wheel and the zoom keys make up pinch at fixed points of the window, where a button may stand
// by chance: only a region that holds them both from where they began, as the map does, hears them, and the smaller
// ones over it let them through, so that the wheel zooms whatever lies under them and presses nothing.
bool SurfaceBase::HoldsEveryFinger(const TouchComponent& c, const MotionEventRecord& record) const {
  for (int i = 0; i < record.GetPointerCount(); ++i) {
    if (!CheckTouchComponent(c, record.GetX(i), record.GetY(i))) return false;
  }
  return !pinchPointer_ || HoldsPinchStart(c);
}

bool SurfaceBase::HoldsPinchStart(const TouchComponent& c) const {
  return std::ranges::all_of(pinchStartPoint_, [&](const std::array<int, 2>& finger) {
    return CheckTouchComponent(c, static_cast<float>(finger[0]), static_cast<float>(finger[1]));
  });
}

void SurfaceBase::AddTask(int type, TouchComponent& c, int dx, int dy) {
  const Ref<TouchEvent> e = CreateTouchEvent(type, &c);
  e->dx = dx;
  e->dy = dy;
  taskBuffer_.Add(e);
}

void SurfaceBase::BeginGestureOn(TouchComponent& c, LocalPoint at) {
  AddTask(TouchEvent::TYPE_DOWN, c);
  touchDownComponentId_ = c.id;
  startTouchList_.Add(CreateTouchPoint(c, at));
}

// The finger went down on the region since the last dispatch, and has moved or lifted since.
bool SurfaceBase::WentDownIn(const TouchComponent& c) const {
  return start_.GetAction() == MotionEvent::ACTION_DOWN && CheckTouchComponent(c, start_.GetX(), start_.GetY());
}

void SurfaceBase::AddDownEvents(TouchComponent& c, LocalPoint at) {
  if (CheckTouchKey(lastTouchList_, c.GetKey())) return;
  AddTask(TouchEvent::TYPE_ENTER, c);
  if (!CheckTouchKey(startTouchList_, c.GetKey())) BeginGestureOn(c, at);
}

void SurfaceBase::AddMoveEvents(TouchComponent& c, LocalPoint at) {
  const int start = SearchTouchKey(startTouchList_, c.GetKey());
  if (CheckTouchKey(lastTouchList_, c.GetKey())) {
    return start >= 0 ? AddDragEvent(c, startTouchList_[start], at) : AddTask(TouchEvent::TYPE_MOVE, c);
  }
  AddTask(TouchEvent::TYPE_ENTER, c);
  if (!WentDownIn(c)) return;
  if (start >= 0) startTouchList_.RemoveAt(start);
  BeginGestureOn(c, at);
  const LocalPoint from = ToLocal(start_);
  AddTask(TouchEvent::TYPE_DRAG, c, at.x - from.x, at.y - from.y);
}

void SurfaceBase::AddUpEvents(TouchComponent& c, LocalPoint at) {
  using E = TouchEvent;
  const auto add = [&](std::initializer_list<int> types) {
    for (const int type : types) AddTask(type, c);
  };
  if (!CheckTouchKey(lastTouchList_, c.GetKey())) {
    if (!WentDownIn(c)) return add({E::TYPE_ENTER, E::TYPE_UP, E::TYPE_LEAVE});
    touchDownComponentId_ = c.id;
    return add({E::TYPE_DOWN, E::TYPE_CLICK, E::TYPE_UP, E::TYPE_LEAVE, E::TYPE_LOST});
  }

  if (const int index = SearchTouchKey(startTouchList_, c.GetKey()); index >= 0) {
    TouchPoint& start = startTouchList_[index];
    const float dx = start.x - static_cast<float>(at.x);
    const float dy = start.y - static_cast<float>(at.y);
    if (dx * dx + dy * dy < kClickRadius * kClickRadius) {
      AddTask(E::TYPE_CLICK, c);
    } else {
      AddDragEvent(c, start, at);
    }
  }
  AddTask(E::TYPE_UP, c);
}

void SurfaceBase::AddDragEvent(TouchComponent& c, TouchPoint& start, LocalPoint at) {
  using O = TouchOption;
  if (c.option && AddGridDragEvent(c, start, at)) return;
  if (const Array<int> cells = c.option ? c.option->dragCell : nullptr) {
    AddTask(TouchEvent::TYPE_CELL_DRAG, c,
            CellAt(cells, at.x - cells[O::kCellX], cells[O::kCellWidth], cells[O::kCellColumns]),
            CellAt(cells, at.y - cells[O::kCellY], cells[O::kCellHeight], cells[O::kCellRows]));
  } else {
    AddTask(TouchEvent::TYPE_DRAG, c, ToInt(static_cast<float>(at.x) - start.x),
            ToInt(static_cast<float>(at.y) - start.y));
  }
}

// False without a grid, and until the finger has gone a whole step.
bool SurfaceBase::AddGridDragEvent(TouchComponent& c, TouchPoint& start, LocalPoint at) {
  const TouchOption& option = *c.option;
  if (!(option.dragGridW > 0 || option.dragGridH > 0)) return false;
  BoundByListPosition(c, start);
  const int dx = GridSteps(at.x, option.dragLeft, option.dragRight, start.dragBaseX, option.dragGridW);
  const int dy = GridSteps(at.y, option.dragTop, option.dragBottom, start.dragBaseY, option.dragGridH);
  if (dx == 0 && dy == 0) return false;
  AddTask(TouchEvent::TYPE_GRID_DRAG, c, dx, dy);
  start.dragBaseX += option.dragGridW * static_cast<float>(dx);
  start.dragBaseY += option.dragGridH * static_cast<float>(dy);
  return true;
}

// They go after the leading positive events of the region, which begin at `first`.
void SurfaceBase::InsertPinchEvents(TouchComponent& c, int first) {
  if (!pinchPointer_ || pinchDistance_ == 0 || !HoldsPinchStart(c)) return;

  int place = first;
  while (place < taskBuffer_.Count() && taskBuffer_[place]->IsPositive()) ++place;
  const auto insert = [&](int type, int pinch) {
    const Ref<TouchEvent> e = CreateTouchEvent(type, &c);
    e->pinch = pinch;
    e->pinchPointBegin_ = pinchStartPoint_;
    e->pinchPointNow_ = *pinchPointer_;
    taskBuffer_.Insert(place++, e);
  };
  if (pinchStart_) insert(TouchEvent::TYPE_PINCH_START, 0);
  insert(TouchEvent::TYPE_PINCH, ToInt(pinchDistance_ / Scale()));
  pinchDistance_ = 0;
}

}  // namespace velmo
