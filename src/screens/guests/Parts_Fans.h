#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A panel of 206 x 93 in which a fan stands under a beating heart, and then says so.
class Parts_Fans : public LayoutForm {
 public:
  enum TimeLineEventId { Fixed };

 protected:
  Layout Declare() override;
  // At the line along which the other fans walk.
  virtual void OnDrawFans(const OnDrawData& at) = 0;

  int charaImgId_ = 0;
};

}  // namespace merrow
