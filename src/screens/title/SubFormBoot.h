#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The loading screen: a signboard with two mascots, and a gauge.
class SubFormBoot : public LayoutForm {
 protected:
  Layout Declare() override;

  int progress_ = 0;  // Percent.
  float gaugeRate_ = 0;
};

}  // namespace merrow
