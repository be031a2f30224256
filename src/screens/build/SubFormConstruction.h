#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A cell for each contracted worker, free or at work, over a status message and the speed-up button.
class SubFormConstruction : public LayoutForm {
 protected:
  static constexpr Key::ID kSpeedUpKey = Key::ID::USER1;

  Layout Declare() override;

  bool windowVisible_ = true;
  List<bool> progressVisibles_;
  List<int> progressRates_;
  List<String> locationNames_;
  String text_;
  bool speedButtonVisible_ = false;
  int speedNum_ = 0;
  int speedBrightness_ = kOpaque;

 private:
  Element BusyCell();
  Element SpeedUpButton();
};

}  // namespace merrow
