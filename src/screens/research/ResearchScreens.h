#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Research and rewards.
List<ScreenEntry> ResearchScreens();

}  // namespace merrow
