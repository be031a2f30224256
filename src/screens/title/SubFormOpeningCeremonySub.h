#pragma once

#include "screens/title/ParkInView.h"
#include "screens/title/SubFormOpeningCeremony.h"

namespace merrow {

// The overlay that celebrates a park's first morning.
class SubFormOpeningCeremonySub : public SubFormOpeningCeremony {
 public:
  void Draw(Graphics& g) override {
    if (IsParkInView()) SubFormOpeningCeremony::Draw(g);
  }
};

}  // namespace merrow
