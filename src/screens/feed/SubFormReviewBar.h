#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The feed and promotion buttons: side by side at the top in landscape, and stacked at the right edge in portrait.
class SubFormReviewBar : public LayoutForm {
 public:
  // The left edge of the portrait buttons on a game screen this wide.
  static int PortraitLeft(int gameWidth) { return gameWidth - kButtonSize + kPortraitOverhang; }

 protected:
  static constexpr Key::ID kFeedKey = Key::ID::USER3;
  static constexpr Key::ID kPromotionKey = Key::ID::USER2;

  // In landscape.
  static constexpr int kButtonSize = 36;
  static constexpr int kFeedX = 40;
  static constexpr int kPromotionStep = 29;
  // In portrait, where the feed button stands this far past the right edge and this far down: low enough that the
  // star of new posts at its top left corner hangs a pixel clear of the foot of the row of point stocks over it.
  static constexpr int kPortraitOverhang = 3, kPortraitTop = 44;

  Layout Declare() override;

  bool isPortrait_ = false;
  int num_ = 0;  // New posts.
  bool numVisible_ = false;
  int reviewButtonFrame_ = 0;
  int promoNum_ = 0;  // Tickets.
  bool promoVisible_ = false;
  bool promoEnable_ = false;
  int promoBrightness_ = kOpaque;

 private:
  Element FeedButton(const Element& promotion);
  Element PromotionButton();
};

}  // namespace merrow
