#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A present that drops in and opens.
class SubFormPresentBox : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
