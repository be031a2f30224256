#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A ticket that shows for two seconds when the entrance fee reaches a new record.
class SubFormEntranceFeeSub : public LayoutForm {
 public:
  SubFormEntranceFeeSub(int oldFee, int newFee) : oldFee_(YEN(oldFee)), newFee_(YEN(newFee)) {}

  bool Update() override;
  void Draw(Graphics& g) override;

 protected:
  Layout Declare() override;

 private:
  String oldFee_, newFee_;
  int portraitY_ = 44;
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
