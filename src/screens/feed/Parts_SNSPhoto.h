#pragma once

#include "screens/feed/ReviewPhoto.h"
#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A panel with one photo of the feed or, until that is taken, a camera and a gauge.
class Parts_SNSPhoto : public LayoutForm {
 protected:
  Layout Declare() override;
  virtual void OnDrawPlus(const OnDrawData& at) = 0;

  ReviewPhoto photo_;
  bool photoVisible_ = false;
  bool gaugeVisible_ = false;
  float gaugeValue_ = 0;
  float gaugePlus_ = 0;  // Where the part just gained ends.
};

}  // namespace merrow
