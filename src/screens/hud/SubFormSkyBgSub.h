#pragma once

#include "screens/hud/SubFormSkyBg.h"

namespace merrow {

// Makes the sky follow the park's clock.
class SubFormSkyBgSub : public SubFormSkyBg {
 public:
  bool Update() override;
};

}  // namespace merrow
