/*
 * Feeds the photo panel from a review, which Start() copies into fields. In Timeline mode Update()
 * then moves the gauge on from those copies.
 */
#include "screens/feed/Parts_SNSPhotoSub.h"

#include "park/tables/SnsData.h"

namespace merrow {

void Parts_SNSPhotoSub::Start(const SnsData& review, Mode mode, bool restartOk) {
  // The flag is set even by the first call, so later ones return here and leave a running gauge
  // alone.
  if (std::exchange(isStarted_, true) && !restartOk) return;
  photo_ = ReviewPhoto::Of(review);
  requiredExp_ = review.requiredExp;
  photoVisible_ = mode != Mode::Popup && review.IsCompleted();
  gaugeVisible_ = false;
  fluctuation_.reset();
  if (review.IsCompleted()) return;

  if (mode == Mode::ReviewerInfo) DispGauge(review.Experience);
  if (mode == Mode::Timeline) {
    fluctuation_.emplace();
    // The gain can exceed the total, so the start is held at 0: experience 50 with a gain of 80
    // runs from 0 to 50.
    expValues_ = {std::max(0, review.Experience - review.ExpPlus), review.Experience};
  }
}

float Parts_SNSPhotoSub::GaugeFraction(int experience, int requiredExp) {
  // A requirement of 0 counts as 1 to avoid dividing by zero.
  return std::clamp(static_cast<float>(experience) / std::max(1, requiredExp), 0.0f, 1.0f);
}

void Parts_SNSPhotoSub::DispGauge(int baseValue, int currentValue) {
  gaugeVisible_ = true;
  gaugeValue_ = GaugeFraction(baseValue, requiredExp_);
  gaugePlus_ = GaugeFraction(currentValue, requiredExp_);
}

bool Parts_SNSPhotoSub::Update() {
  if (fluctuation_) {
    if (fluctuation_->Count() == 0) fluctuation_->Start({expValues_});
    fluctuation_->Update();
    if (!fluctuation_->CurrentValues().IsEmpty()) DispGauge(expValues_.from, fluctuation_->CurrentValues().First());
  }
  return Parts_SNSPhoto::Update();
}

void Parts_SNSPhotoSub::OnDrawPlus(const OnDrawData& at) {
  if (fluctuation_) fluctuation_->DrawPlus(at.g, at.x, at.y, 0);
}

}  // namespace merrow
