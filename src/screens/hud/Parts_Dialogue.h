#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A white box with a remark and the speaker's face, for other screens to embed.
class Parts_Dialogue : public LayoutForm {
 protected:
  Layout Declare() override;

  String text_;
  int charaImgId_ = 0;
  int alpha_ = kOpaque;
};

}  // namespace merrow
