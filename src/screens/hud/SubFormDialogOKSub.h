#pragma once

#include "screens/hud/SubFormDialogOK.h"

namespace merrow {

// The notice with its one button on the right; it answers as every dialog does.
class SubFormDialogOKSub : public SubFormDialogOK {};

}  // namespace merrow
