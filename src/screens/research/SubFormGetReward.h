#pragma once

#include "park/util/EnumData.h"
#include "screens/events/AnnouncementForm.h"

namespace merrow {

// A reward in a frame, between those who hand it over.
class SubFormGetReward : public AnnouncementForm {
 protected:
  enum TimeLineEventId { Fixed, MAX_ID };

  static constexpr int kMessageHeight = 64;

  Layout Declare() override;

  RewardType icon_ = RewardType::NONE;
  int goodsImgId_ = 0;
  int pointFrame_ = 0;
  int charaImgId_ = 0;
  bool charaVisible_ = false;  // A visitor gives it.
  bool eventCharaVisible_ = false;

 private:
  Element FramedIcon();
  Element Visitor();
};

}  // namespace merrow
