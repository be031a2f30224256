#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A strip of text in the middle of the screen, with a speaker's face above it.
class SubFormToast : public LayoutForm {
 public:
  static constexpr int kStripWidth = 220, kStripHeight = 50;
  // The text keeps this far in from the strip's sides, and from its top and foot.
  static constexpr int kTextInsetX = 4, kTextInsetY = 5;

 protected:
  enum TimeLineEventId { Standard, Promotion, MAX_ID };

  Layout Declare() override;

  String text_;
  int charaImgId_ = 0;
  bool charaVisible_ = false;
  bool nextVisible_ = false;
  int alpha_ = kOpaque;
  int windowPosX_ = 0;
  int windowPosY_ = 0;
  int stripWidth_ = kStripWidth;
  int stripHeight_ = kStripHeight;
  int textWidth_ = kStripWidth - 2 * kTextInsetX;
  int textHeight_ = kStripHeight - 2 * kTextInsetY;

 private:
  Element Strip(ImgId frame);
};

}  // namespace merrow
