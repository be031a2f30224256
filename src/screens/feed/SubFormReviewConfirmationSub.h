#pragma once

#include "screens/feed/SubFormReviewConfirmation.h"

namespace merrow {

// Thanks the player and asks for a rating. Its button opens the share page; going back takes a short wait.
class SubFormReviewConfirmationSub : public SubFormReviewConfirmation {
 public:
  static constexpr int FIXED_SPAN = 60;

  bool Update() override;
  using SubFormReviewConfirmation::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  int frameCnt_ = 0;
};

}  // namespace merrow
