/*
 * Derives the gauge's fraction from the percentage before each base update: 42 gives 0.42.
 */
#include "screens/title/SubFormBootSub.h"

#include <algorithm>

namespace merrow {

bool SubFormBootSub::Update() {
  gaugeRate_ = std::clamp(progress_ / 100.0f, 0.0f, 1.0f);
  return SubFormBoot::Update();
}

}  // namespace merrow
