#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Balloons, fireworks and a banner, which all vanish in a white flash. It closes itself.
class SubFormOpeningCeremony : public LayoutForm {
 public:
  // The banner at its full size, and its height from the middle of the screen.
  static constexpr int kBannerWidth = 202, kBannerHeight = 27;
  static constexpr int kBannerY = -45;
  // The first frame of the show's timeline without the banner, which vanishes in the flash.
  static constexpr int kBannerGoneFrame = 143;

 protected:
  Layout Declare() override;

  int bannerY_ = kBannerY;
};

}  // namespace merrow
