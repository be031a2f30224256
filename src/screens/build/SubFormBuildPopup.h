#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A lock bursts off a facility's picture, and two characters cheer.
class SubFormBuildPopup : public LayoutForm {
 protected:
  enum TimeLineEventId { Fixed, PlaySparkle, MAX_ID };

  Layout Declare() override;

  String name_;
  int thumbnailImgId_ = -1;
};

}  // namespace merrow
