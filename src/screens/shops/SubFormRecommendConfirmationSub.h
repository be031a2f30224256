#pragma once

#include <functional>

#include "screens/shops/SubFormRecommendConfirmation.h"

namespace merrow {

// Asks whether to spend a ticket on recommending an attraction.
class SubFormRecommendConfirmationSub : public SubFormRecommendConfirmation {
 public:
  // Only the button calls it; leaving gives no answer.
  using Callback = std::function<void(bool yes)>;

  explicit SubFormRecommendConfirmationSub(Callback callback = nullptr) : callback_(std::move(callback)) {}

  bool OnTouch(Key::ID key) override;
  using SubFormRecommendConfirmation::OnTouch;

 private:
  Callback callback_;
};

}  // namespace merrow
