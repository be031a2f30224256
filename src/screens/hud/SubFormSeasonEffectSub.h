#pragma once

#include "screens/hud/SubFormSeasonEffect.h"

namespace merrow {

// Starts in the park's season, or at night. A new one is made each morning.
class SubFormSeasonEffectSub : public SubFormSeasonEffect {
 public:
  void Draw(Graphics& g) override;

 protected:
  void Construct() override;
};

}  // namespace merrow
