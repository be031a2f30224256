#pragma once

#include "park/world/Component.h"

namespace merrow {

// Marks a chip of the upper layer.
class BuildingComponent : public Component {};

}  // namespace merrow
