#include "screens/hud/SubFormTransitionSub.h"

#include "park/systems/ParkStepper.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "ui/forms/FormManager.h"

namespace merrow {

// The day ends in the first update after the summary has gone. The summary may wait for the hand, before it has come
// or once it has stepped aside for a press, and the updates meanwhile wait with it.
bool SubFormTransitionSub::Update() {
  if (std::exchange(state_, State::Closing) == State::Aggregating) {
    OpenSummary();
    return SubFormTransition::Update();
  }
  if (FormManager::GetInstance().HoldsBack(aggregateSub_)) return SubFormTransition::Update();
  if (!ParkStepper::FinishDay()) SubFormDialogSub::ShowSaveFailure();
  return PopWithResult(0);
}

// The park's clock ended the day, so the summary is a screen that the park opens by itself.
void SubFormTransitionSub::OpenSummary() {
  aggregateSub_ = New<SubFormAggregateSub>([self = WeakRef<SubFormTransitionSub>(this)] {
    if (const Ref<SubFormTransitionSub> transition = self.Lock()) transition->PassNight();
  });
  FormManager::GetInstance().OpenUnasked(this, aggregateSub_);
}

void SubFormTransitionSub::PassNight() {
  ParkStepper::SkipNight();
  aggregateSub_->Pop();
}

}  // namespace merrow
