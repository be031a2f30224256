#pragma once

#include "screens/hud/SubFormDialogSub.h"

namespace merrow {

// A notice without buttons that says the park is being saved, in a window that is open from the start.
class SubFormDialogSave : public SubFormDialogSub {
 public:
  SubFormDialogSave();
};

}  // namespace merrow
