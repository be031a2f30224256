#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The clock face at the top left of the park, with the year and the season. GotoTimeLineFrame chooses the season.
class SubFormTimeBar : public LayoutForm {
 public:
  enum TimeLineEventId { SPRING, SUMMER, AUTUMN, WINTER, MAX_ID };
  // The clock's picture, with the plate of the year and the season under its face, from the view's top left.
  static constexpr int kClockWidth = 40, kClockHeight = 40;
  // The season's icon at its full size, before it is scaled down over the plate.
  static constexpr int kSeasonIconSize = 16;

 protected:
  Layout Declare() override;

  int year_ = 0;  // From 1.
};

}  // namespace merrow
