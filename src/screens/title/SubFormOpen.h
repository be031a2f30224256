#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A card with the year and a picture of the season.
class SubFormOpen : public LayoutForm {
 protected:
  Layout Declare() override;

  int year_ = 0;  // From 0.
  int season_ = 0;
};

}  // namespace merrow
