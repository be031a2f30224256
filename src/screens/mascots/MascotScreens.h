#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The mascot draft and the mascots' cards.
List<ScreenEntry> MascotScreens();

}  // namespace merrow
