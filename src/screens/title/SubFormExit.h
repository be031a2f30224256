#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// An empty screen.
class SubFormExit : public LayoutForm {
 protected:
  Layout Declare() override { return Layout(); }
};

}  // namespace merrow
