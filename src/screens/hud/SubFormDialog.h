#pragma once

#include <array>

#include "park/util/ResourceId.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window with a message and one or two buttons.
class SubFormDialog : public LayoutForm {
 protected:
  enum TimeLineEventId { select2, select1, MAX_ID };

  // The first button is the right-hand one, or the only one.
  static constexpr Key::ID kFirstButton = Key::ID::_0;
  static constexpr Key::ID kSecondButton = Key::ID::_1;
  // Where the right-hand button stands, from the middle of the window's foot: as far in from the right edge as the
  // left-hand button stands from the left.
  static constexpr int kRightButtonX = 60;

  Layout Declare() override;

  String title_;
  String message_;
  std::array<String, 2> buttonTexts_;
  bool buttonsVisible_ = true;
  int singleButtonX_ = 0;  // From the middle.
};

}  // namespace merrow
