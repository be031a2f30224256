#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A screen that shows nothing, without the opening effect or soft keys.
class SubFormTransition : public LayoutForm {
 protected:
  Layout Declare() override { return Layout().NoOpeningEffect().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
