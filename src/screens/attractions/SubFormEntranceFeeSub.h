#pragma once

#include "screens/attractions/SubFormEntranceFee.h"

namespace merrow {

// A ticket that shows for two seconds when the entrance fee reaches a new record.
class SubFormEntranceFeeSub : public SubFormEntranceFee {
 public:
  SubFormEntranceFeeSub(int oldFee, int newFee) {
    oldFee_ = YEN(oldFee);
    newFee_ = YEN(newFee);
  }

  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
