#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> StaffScreens();

}  // namespace merrow
