#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Events, parades and shows.
List<ScreenEntry> EventScreens();

}  // namespace merrow
