#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A strip of text in the middle of the screen, with a speaker's face above it.
class SubFormToast : public LayoutForm {
 public:
  static constexpr int kStripWidth = 220, kStripHeight = 50;

 protected:
  enum TimeLineEventId { Standard, Promotion, MAX_ID };

  Layout Declare() override;

  String text_;
  int charaImgId_ = 0;
  bool charaVisible_ = false;
  bool nextVisible_ = false;
  int alpha_ = kOpaque;
  int windowPosY_ = 0;

 private:
  Element Strip(ImgId frame);
};

}  // namespace merrow
