#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The breaking-news banner: a screen that flickers on, with an audience in front of it.
class SubFormNewsPopup : public LayoutForm {
 protected:
  enum TimeLineEventId { Fixed };

  Layout Declare() override;
};

}  // namespace merrow
