#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> ShopScreens();

}  // namespace merrow
