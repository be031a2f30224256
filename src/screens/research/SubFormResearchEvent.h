#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The facility in the laboratory, over a gauge and a message.
class SubFormResearchEvent : public LayoutForm {
 protected:
  static constexpr Key::ID kWindowKey = Key::ID::_0;
  static constexpr int kSparkleUid = 72;

  Layout Declare() override;
  virtual void OnDrawPoints(Graphics& g, int basex, int basey) {}

  String message_;
  int thumbnailImgId_ = 0;
  float gaugeValue_ = 0;
  bool gaugeVisible_ = false;
  bool sparkleVisible_ = false;  // Of a great success.
  bool effectVisible_ = false;   // The flash of an absorbed point.
  int effectFrame_ = 0;

 private:
  Element Laboratory();
};

}  // namespace merrow
