#pragma once

#include "park/components/EntityListComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// The rides of an attraction.
class GroupComponent : public EntityListComponent {};

}  // namespace merrow
