#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A screen that shows nothing and offers no soft keys.
class SubFormHeatMapTransition : public LayoutForm {
 protected:
  Layout Declare() override { return Layout().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
