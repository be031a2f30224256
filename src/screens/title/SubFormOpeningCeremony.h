#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Balloons, fireworks and a banner, which all vanish in a white flash. It closes itself.
class SubFormOpeningCeremony : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
