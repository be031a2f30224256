#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A small window with two panels in turn: the offer of a promotion, and the news that it has begun.
class SubFormPromotionPopup : public LayoutForm {
 protected:
  enum TimeLineEventId { Fixed, Start, MAX_ID };

  static constexpr Key::ID kStartKey = Key::ID::_0;
  static constexpr int kStartButton = 12;

  Layout Declare() override;

  int ticketNum_ = 0;

 private:
  Element OfferPanel();
};

}  // namespace merrow
