#pragma once

#include "park/components/EntityListComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// The visitors who wait for a seat in an attraction, first come first.
class RideQueueComponent : public EntityListComponent {};

}  // namespace merrow
