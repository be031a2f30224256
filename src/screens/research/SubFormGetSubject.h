#pragma once

#include "screens/research/RevealingPopup.h"

namespace merrow {

// A power that can be researched, cheered in a scene beside one of the facilities that it serves, above a message.
class SubFormGetSubject : public RevealingPopup {
 public:
  SubFormGetSubject() : RevealingPopup(kMessageHeight) {}

 protected:
  static constexpr int kMessageHeight = 60;

  Layout Declare() override;

  int iconFrame_ = 0;
  // The facility's thumbnail, and the centre of its disc from the top centre of the scene.
  bool facilityVisible_ = false;
  int facilityImgId_ = 0;
  int facilityX_ = 0, facilityY_ = 0;

 private:
  Element FacilityDisc();
};

}  // namespace merrow
