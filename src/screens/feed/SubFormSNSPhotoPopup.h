#pragma once

#include "screens/feed/FeedPopup.h"
#include "screens/feed/Parts_SNSPhotoSub.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

// A gauge fills under a camera, which then slides into place and turns into a photo. The timeline waits at Gauge.
class SubFormSNSPhotoPopup : public FeedPopup {
 protected:
  enum TimeLineEventId { Fixed, Change, Gauge, Flash };

  using FeedPopup::FeedPopup;
  Layout Declare() override;
  virtual void OnDrawPlus(const OnDrawData& at) {}

  String targetName_;
  bool gaugeVisible_ = false;
  float gaugeValue_ = 0;
  float gaugePlus_ = 0;
  Ref<Parts_SNSPhotoSub> parts_SNSPhoto_;
};

}  // namespace merrow
