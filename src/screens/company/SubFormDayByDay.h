#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A season's drifting pattern over the whole park, with one line of text. It holds for a second and fades away.
class SubFormDayByDay : public LayoutForm {
 protected:
  enum TimeLineEventId { SPRING, SUMMER, AUTUMN, WINTER, END, MAX_ID };

  static constexpr Key::ID kDismissKey = Key::ID::_9;

  Layout Declare() override;
};

}  // namespace merrow
