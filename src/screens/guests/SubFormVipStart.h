#pragma once

#include "screens/events/AnnouncementForm.h"

namespace merrow {

// An invitation card in two pages: the VIP at the attraction, and the VIP setting out.
class SubFormVipStart : public AnnouncementForm {
 public:
  enum TimeLineEventId { Page1, Page2, MAX_ID };

 protected:
  static constexpr Key::ID kNextKey = Key::ID::_0, kStartKey = Key::ID::_1;

  Layout Declare() override;

  String name_, facilityName_;
  int charaImgId_ = 0;
  int popularity_ = 0;

 private:
  Element Proposal();
  Element Departure();
};

}  // namespace merrow
