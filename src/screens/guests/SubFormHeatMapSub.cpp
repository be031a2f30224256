/*
 * Links the overlay to the heat map's state, which it shares through state_. Choices and key
 * presses go to the state, and the fields that the layout shows are then copied back from its
 * counts. currentElements_ gives the order of the strip, so a row number is also an index into it.
 */
#include "screens/guests/SubFormHeatMapSub.h"

#include "park/tables/Data.h"
#include "park/tables/ReturnReasonData.h"

namespace merrow {

// The state is used at once to fill the fields, so it must not be null.
SubFormHeatMapSub::SubFormHeatMapSub(Ref<HeatMapState> state) : state_(std::move(state)) { OnChangeMode(); }

void SubFormHeatMapSub::OnChangeMode() {
  const HeatMapState::Mode mode = state_->GetMode();
  switchText_ = mode == HeatMapState::Mode::Daily ? LT(u"本日") : LT(u"年間");
  currentElements_ = state_->Elements(mode);
  sebFrames_.Clear();
  nums_.Clear();
  // Icons and counts are added in one pass, which keeps both lists in step with currentElements_.
  for (const auto& [reasonId, count] : currentElements_) {
    sebFrames_.Add(Data::ReturnReason[reasonId].iconSebFrame);
    nums_.Add(count);
  }
  if (currentElements_.IsEmpty()) {
    // Nobody has left in the four seasons that the map covers, so the plate says that instead of naming a reason.
    explain_ = LT(u"まだ帰ったゲストはいません");
    return;
  }
  ShowChosenReason();
}

// Needs at least one element and an index within the list; its callers see to the empty case
// first.
void SubFormHeatMapSub::ShowChosenReason() {
  const auto [reasonId, count] = currentElements_[currentIndex_];
  name_ = Data::ReturnReason[reasonId].name;
  explain_ = Data::ReturnReason[reasonId].explain;
  num_ = count;
}

void SubFormHeatMapSub::OnChangeSelectScrollList(int id) {
  if (id < 0 || id >= currentElements_.Count()) return;
  currentIndex_ = id;
  state_->OnChangeIndex(id);
  ShowChosenReason();
}

bool SubFormHeatMapSub::OnTouch(Key::ID key) {
  if (key == Key::ID::BACK) {
    state_->OnClosing();
  } else if (key == Key::ID::SOFT1) {
    // The state must switch first, because OnChangeMode asks it for the mode to show.
    state_->OnSwitch();
    OnChangeMode();
  }
  return SubFormHeatMap::OnTouch(key);
}

}  // namespace merrow
