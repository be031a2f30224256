#pragma once

#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// A notice whose one button stands to the right.
class SubFormDialogOK : public SubFormDialogSub {
 public:
  // The button takes the right-hand place of a question's two, inside the window's frame: 11 pixels further right,
  // a 94-pixel button would stand past the 232-pixel window's edge.
  SubFormDialogOK() { singleButtonX_ = kRightButtonX; }
};

}  // namespace merrow
