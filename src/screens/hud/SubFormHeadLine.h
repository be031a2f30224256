#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The ticker along the bottom of the park, the tab that folds it away, and the gauges of a fever and a VIP.
class SubFormHeadLine : public LayoutForm {
 public:
  enum TimeLineEventId { ON, OFF, MAX_ID };

 protected:
  static constexpr Key::ID kTabKey = Key::ID::USER1;

  Layout Declare() override;
  virtual void DrawTicker(const OnDrawData& strip) {}

  bool rainbowGaugeVisible_ = false;
  float rainbowGaugeValue_ = 0;
  bool vipGaugeVisible_ = false;
  int vipImgId_ = 0;
  float vipGaugeValue_ = 0;
  bool vipGaugeBalloonVisible_ = false;

 private:
  Element VipGauge();
  Element FeverGauge();
};

}  // namespace merrow
