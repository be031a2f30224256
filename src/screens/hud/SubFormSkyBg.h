#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// One flat colour behind the park.
class SubFormSkyBg : public LayoutForm {
 public:
  enum TimeLineEventId { MORNING, NOON, EVENING, NIGHT, RAIN, MAX_ID };

 protected:
  Layout Declare() override;
};

}  // namespace merrow
