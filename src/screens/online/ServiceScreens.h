#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The system forms of the maker's services: install bonus, news, text entry, the line-up, matching and rankings.
List<ScreenEntry> ServiceScreens();

}  // namespace merrow
