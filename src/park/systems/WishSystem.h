#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// After a load, works out again what follows from the wishes and the reviews and is not saved.
class WishSystem : public SystemBase {
 public:
  void OnLoad() override;
};

}  // namespace merrow
