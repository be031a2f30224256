/*
 * Fetches the map and camera from the owner's world, whose definition is included here.
 */
#include "park/world/Component.h"

#include "park/world/World.h"

namespace merrow {

Map& Component::GetMap() const { return GetWorld().GetMap(); }

Camera& Component::GetCamera() const { return GetWorld().GetCamera(); }

}  // namespace merrow
