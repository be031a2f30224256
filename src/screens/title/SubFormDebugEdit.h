#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A grid of names, each with a value.
class SubFormDebugEdit : public LayoutForm {
 protected:
  Layout Declare() override;

  String title_;
  List<String> names_;
  List<String> valueTexts_;
};

}  // namespace merrow
