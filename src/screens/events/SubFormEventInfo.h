#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_EventVenuesSub;

// The card of a seasonal event: its fee, its record and its venues.
class SubFormEventInfo : public LayoutForm {
 protected:
  static constexpr Key::ID kHoldKey = Key::ID::_1;

  Layout Declare() override;

  String name_, explain_, difficultyText_, buttonName_;
  int cost_ = 0, costImgId_ = 0, seasonFrame_ = 0, heldCount_ = 0, rankFrame_ = 0;
  bool rankVisible_ = false, buttonVisible_ = false, buttonEnable_ = false;
  Ref<Parts_EventVenuesSub> parts_EventVenues_;

 private:
  Element Facts();
};

}  // namespace merrow
