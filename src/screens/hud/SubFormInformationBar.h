#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A small panel at the top right with the park's popularity and the guests in it.
class SubFormInformationBar : public LayoutForm {
 protected:
  Layout Declare() override;

  int popularity_ = 0;
  int customersNum_ = 0;
};

}  // namespace merrow
