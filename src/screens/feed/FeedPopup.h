#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A small pop-up that plays a short show, and can be closed by a touch anywhere only once it is "fixed".
class FeedPopup : public AnnouncementForm {
 public:
  using AnnouncementForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 protected:
  // It is fixed after so many updates at the latest.
  // Updates before the pop-up can be dismissed.
  explicit FeedPopup(int fixedSpan = 0) : fixedSpan_(fixedSpan) {}

  static Layout Frame();
  void Advance() override;

  bool isFixed_ = false;

 private:
  int fixedSpan_;
};

}  // namespace merrow
