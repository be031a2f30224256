#pragma once

#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// A notice whose one button stands to the right.
class SubFormDialogOKSub : public SubFormDialogSub {
 public:
  SubFormDialogOKSub() { singleButtonX_ = kButtonX; }

 private:
  static constexpr int kButtonX = 71;
};

}  // namespace merrow
