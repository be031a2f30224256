/*
 * Fills the event window from one row of Data::SeasonEvent and times it. The constructor takes
 * season and name, Construct starts the venues, and Update plays the jingle and later reveals the
 * button.
 */
#include "screens/research/SubFormGetEventSub.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/SeasonEventData.h"
#include "park/util/SoundDefine.h"
#include "screens/events/Parts_EventVenuesSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormGetEventSub::SubFormGetEventSub(int seasonEventId) : eventData_(Data::SeasonEvent[seasonEventId]) {
  seasonFrame_ = eventData_.season;
  eventName_ = eventData_.name;
}

SubFormGetEventSub::~SubFormGetEventSub() = default;

void SubFormGetEventSub::Construct() {
  SubFormGetEvent::Construct();
  // The part is dereferenced here, so it must be set by the time the base call returns.
  parts_EventVenues_->Start(eventData_.id, true);
}

bool SubFormGetEventSub::Update() {
  if (frameCnt_ == 0) apdat_.PlayJingleEx(SoundDefine::Get);
  // The count before the increment is compared: the button first shows on the 62nd update, when
  // that count is 61.
  buttonVisible_ = frameCnt_++ > FIXED_SPAN;
  return SubFormGetEvent::Update();
}

void SubFormGetEventSub::Draw(Graphics& g) {
  if (frameCnt_ > 0) SubFormGetEvent::Draw(g);
}

bool SubFormGetEventSub::OnTouch(Key::ID key) {
  if (key != kOkKey) return SubFormGetEvent::OnTouch(key);
  apdat_.PlaySe(SoundDefine::ClickButton);
  return true;
}

}  // namespace merrow
