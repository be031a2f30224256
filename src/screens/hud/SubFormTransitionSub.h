#pragma once

#include "screens/hud/SubFormTransition.h"

namespace merrow {

// Carries the park, unseen, from closing time to the next morning: the day's summary, the night, and the automatic
// save.
class SubFormTransitionSub : public SubFormTransition {
 public:
  bool Update() override;

 private:
  enum class State { Aggregating, Closing };

  void OpenSummary();
  void PassNight();

  State state_ = State::Aggregating;
  Ref<MyFormBase> aggregateSub_;
};

}  // namespace merrow
