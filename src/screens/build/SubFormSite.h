#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A screen that shows nothing.
class SubFormSite : public LayoutForm {
 protected:
  Layout Declare() override { return Layout().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
