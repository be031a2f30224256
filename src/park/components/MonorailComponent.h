#pragma once

#include "park/world/Component.h"

namespace merrow {

// One car of a monorail that runs to its station and brings visitors.
class MonorailComponent : public Component {
 public:
  void Update() override;
};

}  // namespace merrow
