#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The support screen and the system forms of the online services.
List<ScreenEntry> OnlineScreens();

}  // namespace merrow
