#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Thanks the player and asks for a rating. Its button opens the share page; going back takes a short wait.
class SubFormReviewConfirmationSub : public LayoutForm {
 public:
  static constexpr int FIXED_SPAN = 60;

  bool Update() override;
  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  Layout Declare() override;

  int frameCnt_ = 0;
};

}  // namespace merrow
