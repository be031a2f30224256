#pragma once

#include "screens/feed/FeedPopup.h"

namespace merrow {

// A round frame drops into a white panel, and a reviewer pops up in it with a sparkle.
class SubFormNewReviewerPopup : public FeedPopup {
 protected:
  enum TimeLineEventId { Fixed, Change };

  using FeedPopup::FeedPopup;
  Layout Declare() override;

  String name_;
  String text_;
  String comment_;
  int charaImgId_ = 0;
};

}  // namespace merrow
