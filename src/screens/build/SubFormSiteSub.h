#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Opens the game's web site and is gone at once.
class SubFormSiteSub : public LayoutForm {
 public:
  bool Init() override;

 protected:
  Layout Declare() override { return Layout().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
