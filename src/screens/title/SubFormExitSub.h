#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Lets a menu row or a script ask whether to quit. It opens that question and is gone before it is seen.
class SubFormExitSub : public LayoutForm {
 public:
  bool Init() override;

 protected:
  Layout Declare() override { return Layout(); }
};

}  // namespace merrow
