#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the "さらに！" pop-ups share: a strip that slides in, and the timeline's events for the fanfare and the end of
// the slide.
class FurtherPage : public LayoutForm {
 public:
  enum TimeLineEventId { PlayFanfare, Fixed };
};

// Only the words, on a banner.
class SubFormFurther : public FurtherPage {
 protected:
  Layout Declare() override;
};

// A skip timer.
class SubFormFurther_skip : public FurtherPage {
 protected:
  Layout Declare() override;
};

// A megaphone, for recommending an attraction.
class SubFormFurther_osusume : public FurtherPage {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
