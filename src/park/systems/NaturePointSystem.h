#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Holds a place in the order of systems, and does nothing.
class NaturePointSystem : public SystemBase {};

}  // namespace merrow
