#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The menus, the dialogs and the overlays of the running park.
List<ScreenEntry> HudScreens();

}  // namespace merrow
