#pragma once

#include "screens/research/RevealingPopup.h"
#include "ui/forms/OnDrawData.h"

namespace merrow {

// A reviewer in the spotlight, above a message.
class SubFormReviewerComplete : public RevealingPopup {
 public:
  SubFormReviewerComplete() : RevealingPopup(kMessageHeight) {}

 protected:
  enum TimeLineEventId { Fixed, Speaks };
  static constexpr int kMessageHeight = 64;

  Layout Declare() override;
  virtual void OnDrawOthers(const OnDrawData& at) {}

  String fukiText_;
  int charaImgId_ = 0;
};

}  // namespace merrow
