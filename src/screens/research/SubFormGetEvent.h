#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_EventVenuesSub;

// A seasonal event with its venues, and the button that appears after a while.
class SubFormGetEvent : public LayoutForm {
 public:
  static constexpr Key::ID kOkKey = Key::ID::_0;

  ~SubFormGetEvent() override;

 protected:
  Layout Declare() override;

  Ref<Parts_EventVenuesSub> parts_EventVenues_;
  int seasonFrame_ = 0;
  String eventName_ = u"";
  bool buttonVisible_ = false;
};

}  // namespace merrow
