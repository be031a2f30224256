#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A paged article under a title and a picture, with a button for its reward.
class SubFormNews : public LayoutForm {
 public:
  // The label of the button that takes a reward, here and on a letter: what is taken, then the verb, so that it reads
  // whole beside the present's picture.
  static constexpr const char16_t* kCollectLabel = u"贈り物を受け取る";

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
