#pragma once

#include "screens/feed/Parts_SNSPhoto.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Shows a review: its photo once it is completed, and before that the experience gathered for it.
class Parts_SNSPhotoSub : public Parts_SNSPhoto {
 public:
  enum class Mode {
    ReviewerInfo,  // The gauge stands still.
    Popup,         // Neither photo nor gauge, until the host shows the photo.
    Timeline,      // The gauge replays the last gain over and over.
  };

  // Only the first start counts, unless `restartOk`. The panel keeps no hold on the review.
  void Start(const SnsData& review, Mode mode, bool restartOk = false);
  void SetPhotoVisible(bool photoVisible) { photoVisible_ = photoVisible; }

  // The share of the required experience, as a gauge shows it.
  static float GaugeFraction(int experience, int requiredExp);

  bool Update() override;

 private:
  void DispGauge(int baseValue, int currentValue = 0);
  void OnDrawPlus(const OnDrawData& at) override;

  bool isStarted_ = false;
  int requiredExp_ = 0;
  FormUtil::Fluctuation::Change expValues_{};
  std::optional<FormUtil::Fluctuation> fluctuation_;
};

}  // namespace merrow
