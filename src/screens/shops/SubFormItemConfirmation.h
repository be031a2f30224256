#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// An item, what it does and how many are held, above the shop it would serve.
class SubFormItemConfirmation : public LayoutForm {
 protected:
  Layout Declare() override;

  String goodsName_ = u"", explain_ = u"", facilityName_ = u"";
  int iconImgId_ = 0;
  int stock_ = 0;
};

}  // namespace merrow
