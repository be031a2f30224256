#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The closing picture under two fireworks, and a farewell.
class SubFormEnding : public LayoutForm {
 protected:
  static constexpr int kFireworks = 2;
  static constexpr Key::ID kScreenKey = Key::ID::_0;

  Layout Declare() override;

  std::array<int, kFireworks> fireworkFrames_{};
};

}  // namespace merrow
