/*
 * Fills the event card for the page on view and reports the player's choice when the card closes.
 * OnTouch merely notes a press on the button; the next Update packs the answer into result_ and
 * closes. Turning a page fills the card again from that page's event, and showing an event sets
 * its deleteNew_.
 */
#include "screens/events/SubFormEventInfoSub.h"

#include "framework/data/BitUtil.h"
#include "park/rules/Programme.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/SeasonEventData.h"
#include "screens/build/Prices.h"
#include "screens/events/Parts_EventVenuesSub.h"

namespace merrow {

// index must be a valid place in the list, because UpdateInfo looks up the id at pageNum_. The
// count is taken from the member, as the parameter has been moved from.
SubFormEventInfoSub::SubFormEventInfoSub(List<int> eventDataIds, int index, Mode mode)
    : eventDataIds_(std::move(eventDataIds)) {
  pageNum_ = index;
  maxPage_ = eventDataIds_.Count();
  buttonVisible_ = mode == Mode::Executable;
}

SubFormEventInfoSub::SubFormEventInfoSub(int eventDataId, Mode mode)
    : SubFormEventInfoSub(List<int>{eventDataId}, 0, mode) {}

SubFormEventInfoSub::~SubFormEventInfoSub() = default;

bool SubFormEventInfoSub::Init() {
  result_ = Ordinal(Result::Default);
  UpdateInfo();
  return SubFormEventInfo::Init();
}

void SubFormEventInfoSub::UpdateInfo() {
  enum ButtonText { kHold, kCannotHold };
  SeasonEventData& event = Data::SeasonEvent[eventDataIds_[pageNum_]];
  event.deleteNew_ = true;
  name_ = event.name;
  explain_ = event.explain;
  difficultyText_ = event.difficulty;
  seasonFrame_ = event.season;
  // The holding in progress does not count yet.
  heldCount_ = std::max(0, event.ExecutionNum - (event.IsBeingHeld() ? 1 : 0));
  cost_ = event.Cost();
  costImgId_ = PriceImage(cost_);

  const EventRewardData* best = Data::EventReward.Find(event.myBest);
  rankVisible_ = best != nullptr;
  if (best) rankFrame_ = best->rankFrame;

  // A read-only card has no button, so this stays false there whatever CanHoldSeasonEvent says.
  buttonEnable_ = buttonVisible_ && CanHoldSeasonEvent(event);
  buttonName_ = DialogData::Get(DialogData::ButtonEventInfo, buttonEnable_ ? kHold : kCannotHold);
  holdPressed_ = false;
  parts_EventVenues_->Start(event.id, /*keyFocusEnabled=*/false);
}

bool SubFormEventInfoSub::Update() {
  if (std::exchange(holdPressed_, false)) {
    // Event 12 gives 1 * 65536 + 12 = 65548. Each half has 16 bits, so an id must fit in int16_t.
    result_ = BitUtil::Join(static_cast<int16_t>(Result::Execute), static_cast<int16_t>(eventDataIds_[pageNum_]));
    Close();
  } else {
    SubFormEventInfo::Update();
  }
  return true;
}

void SubFormEventInfoSub::UpdatePage() {
  UpdateInfo();
  SubFormEventInfo::UpdatePage();
}

bool SubFormEventInfoSub::OnTouch(Key::ID key) {
  if (key == kHoldKey && buttonEnable_) {
    apdat_.PlaySe(Se::Chord);
    holdPressed_ = true;
    return false;
  }
  // Without a button to press, a touch on _0 closes the card.
  if (key == Key::ID::_0 && !buttonVisible_) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  return SubFormEventInfo::OnTouch(key);
}

}  // namespace merrow
