#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The thanks and the request for a rating, with the button that opens the share page.
class SubFormReviewConfirmation : public LayoutForm {
 protected:
  static constexpr Key::ID kReviewKey = Key::ID::USER1;

  Layout Declare() override;
};

}  // namespace merrow
