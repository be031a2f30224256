#pragma once

#include <optional>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// One wish: what is asked for, its reward and who made it.
class SubFormWishInfo : public LayoutForm {
 protected:
  static constexpr Key::ID kCloseKey = Key::ID::_0, kHintKey = Key::ID::_1;

  Layout Declare() override;

  String title_, wishName_, customerName_, explain_, reward_, progress_;
  int charaImgId_ = 0;
  // A reward shows one of these icons, or neither.
  std::optional<int> goodsImgId_, rewardFrame_;
  bool okVisible_ = false;
  bool hintVisible_ = false;

 private:
  Element Request();
  Element Reward();
  Element Wisher();
};

}  // namespace merrow
