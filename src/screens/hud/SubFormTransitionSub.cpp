#include "screens/hud/SubFormTransitionSub.h"

#include "park/systems/ParkStepper.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// The second update comes only when the summary has gone.
bool SubFormTransitionSub::Update() {
  if (std::exchange(state_, State::Closing) == State::Aggregating) {
    OpenSummary();
    return SubFormTransition::Update();
  }
  if (!ParkStepper::FinishDay()) SubFormDialogSub::ShowSaveFailure();
  return PopWithResult(0);
}

void SubFormTransitionSub::OpenSummary() {
  aggregateSub_ = New<SubFormAggregateSub>([self = WeakRef<SubFormTransitionSub>(this)] {
    if (const Ref<SubFormTransitionSub> transition = self.Lock()) transition->PassNight();
  });
  Push(aggregateSub_);
}

void SubFormTransitionSub::PassNight() {
  ParkStepper::SkipNight();
  aggregateSub_->Pop();
}

}  // namespace merrow
