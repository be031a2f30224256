#pragma once

#include "screens/hud/SubFormNewsPopup.h"

namespace merrow {

// Plays the banner that comes before an article. It can be dismissed once it has settled.
class SubFormNewsPopupSub : public SubFormNewsPopup {
 public:
  // Updates after which it has settled in any case.
  static constexpr int FIXED_SPAN = 60;

  bool Update() override;
  using SubFormNewsPopup::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override { isFixed_ |= eventId == Fixed; }

 private:
  bool isFirstUpdated_ = false;
  bool isFixed_ = false;
};

}  // namespace merrow
