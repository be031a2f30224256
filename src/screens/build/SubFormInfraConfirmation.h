#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// An area and its cost, with the button that orders the works.
class SubFormInfraConfirmation : public LayoutForm {
 protected:
  Layout Declare() override;

  String categoryName_ = u"", areaName_ = u"";
  int thumbnailImgId_ = 0;
  int buildCost_ = 0;
};

}  // namespace merrow
