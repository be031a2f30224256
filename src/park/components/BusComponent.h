#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

// A bus that drives to its stop, brings visitors and turns back.
class BusComponent : public Component {
 public:
  // The first cell of its column with a visitor spawner on the left, or Location::Null.
  Location SearchStopLocation() const;

  void Update() override;
};

}  // namespace merrow
