#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The question whether to spend a ticket on recommending an attraction, over a scene.
class SubFormRecommendConfirmation : public LayoutForm {
 public:
  static constexpr Key::ID kRecommendKey = Key::ID::USER1;

 protected:
  Layout Declare() override;
};

}  // namespace merrow
