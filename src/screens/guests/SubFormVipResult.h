#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A delighted VIP under confetti, or a polite one in the dusk, below a plate with the happiness reached.
class SubFormVipResult : public AnnouncementForm {
 public:
  explicit SubFormVipResult(bool isSucceeded = true) : isSucceeded_(isSucceeded) {}

 protected:
  Layout Declare() override;

  const bool isSucceeded_;
  int charaImgId_ = 0;
  String happinessString_;

 private:
  Element Success();
  Element Failure();
};

}  // namespace merrow
