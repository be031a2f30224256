#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Guests, VIPs and wishes.
List<ScreenEntry> GuestScreens();

}  // namespace merrow
