#pragma once

#include "park/components/EntityListComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// The cars that move together as one ride, the first car first.
class RideComponent : public EntityListComponent {};

}  // namespace merrow
