#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The question whether to advertise for cast members, with the advert and its button.
class SubFormRecruitConfirmation : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
