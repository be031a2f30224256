/*
 * Lays out the feed button and the promotion button twice, once for landscape and once for
 * portrait, and isPortrait_ picks the pair that shows. Both pairs are bound to the same fields, so
 * a derived class only has to change those values. The promotion button is a child of the feed
 * button, so it moves and hides with it.
 */
#include "screens/feed/SubFormReviewBar.h"

#include "R/Num.h"
#include "R/Uisozai.h"
#include "framework/app/TouchOption.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormReviewBar::Declare() {
  return Layout().Overlay().DrawsButtonEffects().Children({
      FeedButton(PromotionButton().OffsetX(kPromotionStep))
          .OffsetX(kFeedX)
          .TouchFlags(TouchOption::FLAG_TOP_PRIORITY)
          .HiddenIf(&isPortrait_),
      FeedButton(PromotionButton().OffsetY(30))
          .Align(TopRight)
          .Offset(kPortraitOverhang, kPortraitTop)
          .ShownIf(&isPortrait_),
  });
}

// The offset of the promotion button counts from this button's corner: in landscape it starts at
// 40 + 29 = 69.
Element SubFormReviewBar::FeedButton(const Element& promotion) {
  return Sprite(R::Uisozai::SEB_REVIEW_BUTTON)
      .Size(kButtonSize, kButtonSize)
      .Frame(&reviewButtonFrame_)
      .Button(kFeedKey)
      .NoFocus()
      .Children({
          Box({kWhite})
              .Offset(10, 10)
              .Size(16, 9)
              .ShownIf(&numVisible_)
              .Children({
                  Number(R::Num::SEB_NUM_10X10, &num_, {.padding = -3, .fixedPitch = true})
                      .Image(R::Num::IMG_NUM_10X10_Y)
                      .Centered()
                      .OffsetY(1)
                      .TextAlign(Center),
              }),
          promotion,
      });
}

Element SubFormReviewBar::PromotionButton() {
  // The ticket count's top right corner: its last figure ends a column inside the face's outline, which on a standing
  // screen is the window's last column.
  constexpr int kCountRight = 32, kCountTop = 22;
  // Showing and answering are separate: with promoVisible_ set and promoEnable_ clear, the button
  // stays in view but takes no touch.
  return Sprite(R::Uisozai::SEB_REVIEW_BUTTON)
      .Image(R::Uisozai::IMG_REVIEW_BUTTON_2)
      .Size(kButtonSize, kButtonSize)
      .Alpha(&promoBrightness_)
      .Darken()
      .ShownIf(&promoVisible_)
      .Button(kPromotionKey)
      .TouchIf(&promoEnable_)
      .NoFocus()
      .Children({
          Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", promoNum_); }).Offset(kCountRight, kCountTop),
      });
}

}  // namespace merrow
