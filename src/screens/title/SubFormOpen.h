#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A card with the year and a picture of the season.
class SubFormOpen : public LayoutForm {
 public:
  static constexpr int kCardWidth = 220, kCardHeight = 180;
  // The least room between the card and the park's buttons beside it.
  static constexpr int kButtonsGap = 4;

  // How far left of the view's middle the card stands: none, unless the park's buttons down the right side would meet
  // it there. Then it stands clear of them, as far as the view's left edge allows.
  static int ShiftClearOfTheButtons(int viewWidth, int viewHeight, const List<Rect>& buttons);

 protected:
  Layout Declare() override;

  int year_ = 0;  // From 0.
  int season_ = 0;
};

}  // namespace merrow
