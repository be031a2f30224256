#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A paged article under a title and a picture, with a button for its reward.
class SubFormNews : public LayoutForm {
 protected:
  static constexpr int CHARA_WINDOW_WIDTH = 78;
  static constexpr Key::ID kWindowKey = Key::ID::_0;
  static constexpr Key::ID kRewardKey = Key::ID::_1;

  Layout Declare() override;
  // About the middle of the picture's bottom edge.
  virtual void OnDrawChara(Graphics& g, int x, int y) {}

  String title_;
  String text_;
  bool rewardVisible_ = false;
};

}  // namespace merrow
