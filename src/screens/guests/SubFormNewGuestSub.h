#pragma once

#include "screens/guests/SubFormNewGuest.h"

namespace merrow {

// A door bursts open on the silhouette of a new guest. It leaves by itself.
class SubFormNewGuestSub : public SubFormNewGuest {};

}  // namespace merrow
