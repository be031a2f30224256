#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A grid of six texts above a grid of sixteen pad buttons.
class SubFormTest : public LayoutForm {
 protected:
  static constexpr int kButtonCount = 16;

  Layout Declare() override;
  virtual void OnDrawButtons(const OnDrawData& at) {}

  List<String> texts_;
};

}  // namespace merrow
