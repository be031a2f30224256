#pragma once

#include "park/world/Component.h"

namespace merrow {

// Marks a visitor or a scattered gift that the collision system should consider.
class ColliderComponent : public Component {};

}  // namespace merrow
