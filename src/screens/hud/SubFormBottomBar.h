#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A bar at the bottom of the park view, with an instruction, a name and a price.
class SubFormBottomBar : public LayoutForm {
 public:
  static constexpr int kBarWidth = 160, kBarHeight = 48;
  static constexpr int kFiguresRise = 34;  // How far the two figures peek up over the bar's top.

 protected:

  Layout Declare() override;

  String name_ = u"";
  String explain_ = u"";
  String balloonText_ = u"";
  bool isBalloonVisible_ = false;
  int buildCost_ = 0;
  int buildCostColor_ = kBlack;
  int baseY_ = 0;
};

}  // namespace merrow
