#pragma once

#include "ui/forms/SubForm.h"

namespace merrow {

// An invisible form that closes when its countdown, `value1_`, has run out.
class WaitForm : public SubForm {
 public:
  static Ref<WaitForm> CreateWait(int wait);

  WaitForm() : SubForm(TYPE_WAIT) {}

  bool Update() override;
};

}  // namespace merrow
