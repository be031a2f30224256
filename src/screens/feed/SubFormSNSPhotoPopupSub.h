#pragma once

#include "screens/feed/SubFormSNSPhotoPopup.h"

namespace merrow {

// Shows a review gaining the last of its experience, and then its photo.
class SubFormSNSPhotoPopupSub : public SubFormSNSPhotoPopup {
 public:
  static constexpr int FIXED_SPAN = 150;

  explicit SubFormSNSPhotoPopupSub(int reviewId);

  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate() override;
  void Advance() override;
  void UpdateGauge();
  void OnDrawPlus(const OnDrawData& at) override;

  const SnsData& review_;
  FormUtil::Fluctuation::Change expValues_{};
  FormUtil::Fluctuation fluctuation_;
};

}  // namespace merrow
