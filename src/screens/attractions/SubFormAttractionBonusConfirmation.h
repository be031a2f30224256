#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The layout that asks about a bonus, and then shows its icon gliding into the facility's picture.
class SubFormAttractionBonusConfirmation : public LayoutForm {
 public:
  enum TimeLineEventId { Start, Anim, End, PlayJingle };

  static constexpr Key::ID kDecideKey = Key::ID::_0, kCloseKey = Key::ID::_1;

 protected:
  Layout Declare() override;

  String facilityName_ = u"";
  int thumbnailImgId_ = -1;
  int iconFrame_ = 0;
  String explain_ = u"";

 private:
  Element Thumbnail();
};

}  // namespace merrow
