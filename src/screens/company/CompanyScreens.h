#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The company's figures and the day's end.
List<ScreenEntry> CompanyScreens();

}  // namespace merrow
