#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A grid of screen names.
class SubFormDebugList : public LayoutForm {
 protected:
  Layout Declare() override;

  List<String> formNames_;
};

}  // namespace merrow
