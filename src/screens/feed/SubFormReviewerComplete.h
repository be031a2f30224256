#pragma once

#include "screens/research/RevealingPopup.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

// A reviewer in the spotlight, above a message.
class SubFormReviewerComplete : public RevealingPopup {
 protected:
  enum TimeLineEventId { Fixed, Speaks };
  static constexpr int kMessageHeight = 64;

  SubFormReviewerComplete() : RevealingPopup(kMessageHeight) {}
  Layout Declare() override;
  virtual void OnDrawOthers(const OnDrawData& at) = 0;

  String fukiText_;
  int charaImgId_ = 0;
};

}  // namespace merrow
