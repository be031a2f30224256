#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> BuildScreens();

}  // namespace merrow
