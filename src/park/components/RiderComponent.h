#pragma once

#include "park/components/EntityListComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// The seats of a vehicle. The list keeps its length; a free seat is null.
class RiderComponent : public EntityListComponent {
 public:
  explicit RiderComponent(int capacity = 0) { Entities().Resize(capacity); }

  bool AnyRiders() const {
    return Entities().Any([](const Ref<Entity>& rider) { return rider != nullptr; });
  }
};

}  // namespace merrow
