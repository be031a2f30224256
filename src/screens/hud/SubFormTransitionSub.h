#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Carries the park, unseen, from closing time to the next morning: the day's summary, the night, and the automatic
// save.
class SubFormTransitionSub : public LayoutForm {
 public:
  bool Update() override;

 protected:
  Layout Declare() override { return Layout().NoOpeningEffect().SoftKeys(SOFT::NONE, SOFT::NONE); }

 private:
  enum class State { Aggregating, Closing };

  void OpenSummary();
  void PassNight();

  State state_ = State::Aggregating;
  Ref<MyFormBase> aggregateSub_;
};

}  // namespace merrow
