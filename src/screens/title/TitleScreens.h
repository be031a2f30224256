#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The title, the slots, saving, settings, the manual, the openings, the ending and the developers' screens.
List<ScreenEntry> TitleScreens();

}  // namespace merrow
