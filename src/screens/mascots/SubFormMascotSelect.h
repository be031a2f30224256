#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class SubFormStatusBarSub;

// The draft's stage with its three spotlights, on a backdrop that stays behind all the draft's screens.
class SubFormMascotSelect : public LayoutForm {
 protected:
  static constexpr Key::ID kWindowKey = Key::ID::_0;
  static constexpr int kMessageHeight = 60, kSpotlightPitch = 67;

  Layout Declare() override;
  // The point is on the floor of the middle spotlight.
  virtual void OnDrawMascots(Graphics& g, int basex, int basey) {}

  String text_;
  int messageHeight_ = 0;
  bool nextVisible_ = false;
  bool windowVisible_ = true;

 private:
  Ref<SubFormStatusBarSub> statusBar_;
};

}  // namespace merrow
