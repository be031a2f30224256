#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The social feed and its buttons.
List<ScreenEntry> FeedScreens();

}  // namespace merrow
