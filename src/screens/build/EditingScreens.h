#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The panels and bars with which the park is changed.
List<ScreenEntry> EditingScreens();

}  // namespace merrow
