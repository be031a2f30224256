#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> AttractionScreens();

}  // namespace merrow
