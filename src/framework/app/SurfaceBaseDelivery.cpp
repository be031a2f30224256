#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/MotionEvent.h"
#include "framework/app/SurfaceBase.h"
#include "framework/base/JSystem.h"
#include "platform/Input.h"

// The end of a dispatch: from the events that the regions have built to their handlers.
namespace velmo {
namespace {

bool IsPinch(const Ref<TouchEvent>& e) {
  return e->type == TouchEvent::TYPE_PINCH_START || e->type == TouchEvent::TYPE_PINCH;
}

// While two fingers pinch, a region hears nothing that it could take for a tap or a drag.
bool IsHeardDuringPinch(const Ref<TouchEvent>& e) {
  return IsPinch(e) || e->type == TouchEvent::TYPE_LEAVE || e->type == TouchEvent::TYPE_LOST ||
         e->type == TouchEvent::TYPE_CANCEL;
}

bool IsDrag(int type) {
  return type == TouchEvent::TYPE_MOVE || type == TouchEvent::TYPE_DRAG || type == TouchEvent::TYPE_GRID_DRAG ||
         type == TouchEvent::TYPE_CELL_DRAG;
}

// A window that did not say when its events came leaves the time of the dispatch.
int64_t Told(int64_t told, int64_t now) { return told != 0 ? told : now; }

int64_t HandTime(int type, const MotionEventRecord& record, int64_t now) {
  if (type == TouchEvent::TYPE_ON) return now;
  return Told(IsDrag(type) ? record.GetMoveTime() : record.GetEventTime(), now);
}

}  // namespace

void SurfaceBase::DoEnd() {
  // Also after a handler fails, or the same raw events would be dispatched again.
  const ScopeGuard finish([this] { FinishDispatch(); });

  if (clearTouchEvent_) {
    ReleaseTouchedRegions();
    startTouchList_.Clear();
    touchEvents_ = taskBuffer_;
  }
  if (IsTracing()) TraceUnmet();
  if (invalidTouchFrames_ >= 1) {
    if (IsTracing() && !last_.IsEmpty()) TraceRaw(last_, u"dropped: the touches were cleared");
    last_.Clear();
    if (!clearTouchEvent_) touchEvents_.Clear();
    --invalidTouchFrames_;
  }
  const int cancelCount = touchEvents_.Count();
  if (!last_.IsEmpty() && !clearTouchEvent_) CommitGesture();
  InsertOnEvents(cancelCount);
  PositionEvents();

  const OnTouchEventDelegate hook = TopFormHook();
  while (!touchEvents_.IsEmpty()) Deliver(*touchEvents_.TakeAt(0), hook);
}

// Empties the last list. A region whose own last event is not positive gets LEAVE after it, and LOST as well when the
// gesture began there.
void SurfaceBase::ReleaseTouchedRegions() {
  while (!lastTouchList_.IsEmpty()) {
    const TouchPoint point = lastTouchList_.TakeLast();
    int own = taskBuffer_.Count() - 1;
    while (own >= 0 && taskBuffer_[own]->component->GetKey() != point.key) --own;
    const Ref<TouchComponent> region = GetComponent(point.id, point.value);
    if (!region || (own >= 0 && taskBuffer_[own]->IsPositive())) continue;

    const int place = own >= 0 ? own + 1 : taskBuffer_.Count();
    taskBuffer_.Insert(place, CreateTouchEvent(TouchEvent::TYPE_LEAVE, region));
    if (CheckTouchKey(startTouchList_, point.key)) {
      taskBuffer_.Insert(place + 1, CreateTouchEvent(TouchEvent::TYPE_LOST, region));
    }
  }
}

// Brings the touch lists up to date and queues this dispatch's events.
void SurfaceBase::CommitGesture() {
  ReleaseTouchedRegions();
  for (const Ref<TouchComponent>& c : components_) {
    if (taskBuffer_.Any([&](const Ref<TouchEvent>& e) { return e->component == c && e->IsPositive(); })) {
      lastTouchList_.Add(CreateTouchPoint(*c, ToLocal(last_)));
    }
  }
  startTouchList_.RemoveAll([this](const TouchPoint& point) { return !CheckTouchKey(lastTouchList_, point.key); });
  pinchStart_ = false;

  const bool pinching = taskBuffer_.Any(IsPinch);
  for (const Ref<TouchEvent>& e : taskBuffer_) {
    if (!pinching || IsHeardDuringPinch(e)) touchEvents_.Add(e);
  }
  touch_ = last_.GetAction() == MotionEvent::ACTION_DOWN || last_.GetAction() == MotionEvent::ACTION_MOVE;
  if (!touch_) ClearTouchLists();
}

// Each goes right after the first positive event from `first` on.
void SurfaceBase::InsertOnEvents(int first) {
  for (const TouchPoint& point : lastTouchList_) {
    int place = first;
    while (place < touchEvents_.Count() && !touchEvents_[place++]->IsPositive()) {
    }
    const Ref<TouchComponent> registered = GetComponent(point.id, point.value);
    touchEvents_.Insert(place, CreateTouchEvent(TouchEvent::TYPE_ON, registered ? registered : point.component));
  }
}

void SurfaceBase::PositionEvents() {
  const MotionEventRecord& record = LatestRecord();
  if (record.IsEmpty()) return;
  const LocalPoint at = ToLocal(record);
  const float time = record.GetDeltaTime();
  const int64_t now = JSystem::UptimeMillis();
  for (const Ref<TouchEvent>& e : touchEvents_) {
    if (e->type == TouchEvent::TYPE_CANCEL) continue;
    e->x = at.x;
    e->y = at.y;
    e->time = HandTime(e->type, record, now);
    e->moveTime = Told(record.GetMoveTime(), now);
    e->speedX = time > 0 ? record.GetDeltaX() / time : 0;
    e->speedY = time > 0 ? record.GetDeltaY() / time : 0;
    e->handSpeedX = static_cast<float>(record.GetHandSpeedX() / Scale());
    e->handSpeedY = static_cast<float>(record.GetHandSpeedY() / Scale());
  }
}

// The newest hook of the top form, or none. The hooks of finishing forms go on the way.
SurfaceBase::OnTouchEventDelegate SurfaceBase::TopFormHook() {
  touchEventHooks_.RemoveAll([](const TouchEventHook& hook) {
    return !hook.form_ || hook.form_->GetProcessMode() == FormManagerBase::MODE_FINISH;
  });
  for (int i = touchEventHooks_.Count() - 1; i >= 0; --i) {
    if (touchEventHooks_[i].form_ == FormManagerBase::GetInstance().GetTopForm()) return touchEventHooks_[i].method_;
  }
  return nullptr;
}

void SurfaceBase::Deliver(TouchEvent& e, const OnTouchEventDelegate& hook) {
  const char16_t* fate = DeliverTo(e, hook);
  const bool told = e.type == TouchEvent::TYPE_DOWN || e.type == TouchEvent::TYPE_CLICK || e.type == TouchEvent::TYPE_UP;
  if (IsTracing() && told) Trace(Concat(e.ToString(), u" at ", e.x, u",", e.y, u": ", fate));
}

// Answers what became of the event.
const char16_t* SurfaceBase::DeliverTo(TouchEvent& e, const OnTouchEventDelegate& hook) {
  const Ref<TouchComponent> c = e.component;
  if (c->Check(TouchOption::FLAG_CANCEL_TOUCH)) return u"dropped: the region is cancelled";
  if (c->option && c->option->onTouchEvent) {
    const TouchOption::OnTouchEventDelegate handler = c->option->onTouchEvent;
    handler(e);
    return u"to the region's own handler";
  }
  if (hook && !hook(e)) return u"kept by the top form's hook";
  if (touchCancelOnce) {
    if (e.type != TouchEvent::TYPE_DOWN && e.type != TouchEvent::TYPE_LEAVE && e.type != TouchEvent::TYPE_CANCEL)
      return u"dropped: waiting for the next press";
    touchCancelOnce = false;
  }
  if (c->id == scrollBgComponent_) {
    OnScrollBg(e);
  } else {
    OnTouchEvent(e);
  }
  return u"to the surface";
}

void SurfaceBase::FinishDispatch() {
  if (!last_.IsEmpty()) last2_ = last_;
  start_.Clear();
  last_.Clear();
  lock_ = false;
  clearTouchEvent_ = false;
  deferring_ = false;
  for (const MotionEventRecord& record : std::exchange(delay_, {})) Record(record);

  // The id outlasts the touch by one dispatch, which is the one that may still bring its UP.
  const Input& input = Input::Current();
  if (std::exchange(delayEraseTouchDownComponentId_, false)) {
    touchDownComponentId_ = TouchComponent::kNoId;
  } else if (touchDownComponentId_ != TouchComponent::kNoId && input.TouchCount() == 0 && !input.GetMouseButton(0)) {
    delayEraseTouchDownComponentId_ = true;
  }
}

}  // namespace velmo
