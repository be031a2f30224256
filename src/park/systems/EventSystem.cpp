/*
 * Collects the ids of unspent events that have a condition, and in each check filters them down to
 * those that hold now. TakeExecutableEventId then hands the results out one at a time.
 */
#include "park/systems/EventSystem.h"

#include "park/components/ComponentSupport.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"

namespace merrow {
namespace {

// The park gets a moment to settle before anything happens in it.
constexpr int kFirstCheckedLoop = 6;

}  // namespace

void EventSystem::OnCreate() {
  for (const EventData& event : Data::Event) {
    if (!event.termScript.IsNullOrEmpty() && !event.IsSpent()) checkingEventIds_[EVENT_CHECK_EVERY_FRAME].Add(event.id);
  }
}

void EventSystem::OnUpdate(int frameCount) {
  if (!Apdat().IsTopFormGame()) return;
  // The counter moves only while the game form is on top, so time under another form does not
  // shorten the wait.
  loopCounter_ = NextFrame(loopCounter_);
  if (loopCounter_ >= kFirstCheckedLoop && ParkHost::Current().IsMainState()) CheckEvents(EVENT_CHECK_EVERY_FRAME);
}

void EventSystem::CheckEvents(int checkType) {
  CheckIndex(checkType, EVENT_CHECK_END);
  // This replaces the last result, so an id not yet taken is dropped unless its condition still
  // holds.
  executableEventIds_[checkType] = checkingEventIds_[checkType].Where(CheckEvent);
}

bool EventSystem::CheckEvent(int id) { return Data::Event.Find(id) && Apdat().CheckTerm(id); }

std::optional<int> EventSystem::TakeExecutableEventId() {
  for (List<int>& ids : executableEventIds_) {
    if (!ids.IsEmpty()) return ids.TakeAt(0);
  }
  return std::nullopt;
}

}  // namespace merrow
