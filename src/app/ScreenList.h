#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Every screen that can be opened by name.
List<ScreenEntry> AllScreens();

}  // namespace merrow
