#pragma once

#include "screens/staff/StaffCard.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A band over the park that names a cast member's effect, fading as it goes.
class SubFormStaffEffect : public LayoutForm {
 protected:
  Layout Declare() override;

  StaffCard card_;
  int alpha_ = kOpaque;
};

}  // namespace merrow
