// The timeline and its events.
#include "park/state/AppData.h"
#include "ui/forms/SubFormEx.h"

namespace merrow {

// Finds the first event on the frame; a second one on the same frame is not seen. The pointer
// leads into listFrameEvents_ and holds only while that list is unchanged.
const MyFrameEvent* SubFormEx::EventAt(int frame) const {
  const int index = listFrameEvents_.FindIndex([frame](const MyFrameEvent& event) { return event.frameId_ == frame; });
  return index >= 0 ? &listFrameEvents_[index] : nullptr;
}

const MyFrameEvent* SubFormEx::EventNamed(int eventId) const {
  // Events without a name carry kNoEvent, so a search for it would wrongly match the first of
  // them. UpdateEvent relies on this for events that jump nowhere.
  if (eventId == MyFrameEvent::kNoEvent) return nullptr;
  const int index =
      listFrameEvents_.FindIndex([eventId](const MyFrameEvent& event) { return event.eventId_ == eventId; });
  return index >= 0 ? &listFrameEvents_[index] : nullptr;
}

int SubFormEx::GetTimeLineFrame(int eventId) const {
  const MyFrameEvent* event = EventNamed(eventId);
  return event ? event->frameId_ : -1;
}

int SubFormEx::GetCurrentFrameEvent() const {
  const MyFrameEvent* event = EventAt(currentTimeLineFrameId_);
  return event ? event->eventId_ : -1;
}

void SubFormEx::JumpTo(const MyFrameEvent& event) {
  // The fractional and the whole position are set together, or AdvanceTimeLine would go on from
  // the old fraction. UpdateEvent may jump again, so a chain of jumps is followed within this one
  // call.
  fCurrentTimeLineFrameId_ = currentTimeLineFrameId_ = event.frameId_;
  UpdateEvent(&event);
}

void SubFormEx::GotoTimeLineFrame(int eventId) {
  if (const MyFrameEvent* event = EventNamed(eventId)) JumpTo(*event);
}

void SubFormEx::GotoTimeLineFrame(int eventId, bool isPlay) {
  GotoTimeLineFrame(eventId);
  // Set after the jump, so isPlay overrides a stop or wait that the event brought.
  isPlayTimeLine_ = isPlay;
}

void SubFormEx::SetCurrentTimeLineFrame(int frame, bool isPlay) {
  // GetTimeLineFrame answers -1 for an unknown event, and such a result leaves the timeline as it
  // is.
  if (frame == -1) return;
  fCurrentTimeLineFrameId_ = currentTimeLineFrameId_ = frame;
  if (const MyFrameEvent* event = EventAt(frame)) {
    UpdateEvent(event);
    OnTimeLineEvent(event->eventId_);
  }
  if (isPlay) PlayTimeLine();
}

bool SubFormEx::UpdateEvent(const MyFrameEvent* event) {
  waitFrameCounter_ = -1;
  if (!event) return false;
  if (event->seId_ != MyFrameEvent::kNoSound)
    event->isJingle_ ? apdat_.PlayJingle(event->seId_) : apdat_.PlaySe(event->seId_);
  if (event->eventId_ != MyFrameEvent::kNoEvent) OnTimeLineEvent(event->eventId_);
  if (event->isStop_ || event->isWait_) isPlayTimeLine_ = false;
  // Stop wins over wait: an event with both halts the timeline without a countdown to resume it.
  if (event->isWait_ && !event->isStop_) waitFrameCounter_ = event->waitFrame_;
  if (event->isEnd_) {
    Close();
    return true;
  }
  const MyFrameEvent* target = EventNamed(event->gotoEventId_);
  if (target) JumpTo(*target);
  return target != nullptr;
}

void SubFormEx::CountDownTimeLineWait() {
  // -1 means that no wait is running. A wait of 3 counts 2, 1, 0 and resumes on the third call.
  if (waitFrameCounter_ == -1 || --waitFrameCounter_ != 0) return;
  waitFrameCounter_ = -1;
  isPlayTimeLine_ = true;
}

void SubFormEx::AdvanceTimeLine() {
  if (!isPlayTimeLine_) return;
  const auto rewind = [this] { fCurrentTimeLineFrameId_ = currentTimeLineFrameId_ = 0; };
  const int before = currentTimeLineFrameId_;
  fCurrentTimeLineFrameId_ += TimeLineFramePlusValue;
  currentTimeLineFrameId_ = ToInt(fCurrentTimeLineFrameId_);

  // A step of 1 needs only the event of the new frame. With a step of 2, going from frame 4 to 6,
  // the other branch runs the events of 5 and 6.
  if (std::abs(TimeLineFramePlusValue) == 1) {
    if (currentTimeLineFrameId_ >= maxTimeLineFrameNum_) rewind();
    if (currentTimeLineFrameId_ != oldCurrentTimeLineFrameId_) UpdateEvent(EventAt(currentTimeLineFrameId_));
  } else {
    // Every frame that is passed over has its event run. A jump back ends the catching up.
    for (int frame = before + 1; frame <= currentTimeLineFrameId_; ++frame) {
      if (isPlayTimeLine_ && frame >= maxTimeLineFrameNum_) {
        rewind();
      } else {
        UpdateEvent(EventAt(frame));
      }
    }
  }
  oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
}

}  // namespace merrow
