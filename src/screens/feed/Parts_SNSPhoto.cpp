/*
 * Lays out a small panel whose photo, camera and gauge are bound to the members by address, so a
 * subclass changes what is shown by setting fields alone.
 */
#include "screens/feed/Parts_SNSPhoto.h"

#include "R/Icon.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;

// The photo and the camera hang on the same flag in opposite senses, so one replaces the other.
// OnDrawPlus draws in a child of the gauge, placed past its lower right corner.
Layout Parts_SNSPhoto::Declare() {
  return Layout().Panel().Children({
      Gradient(Rgb(124, 135, 162), Rgb(150, 170, 187), 2)
          .Size(50, 36)
          .Children({
              ReviewPhoto::Declare([this](int) -> const ReviewPhoto& { return photo_; }).ShownIf(&photoVisible_),
              Picture(R::Icon::IMG_ICO32X32_CAMERA).Size(32, 32).Centered().OffsetY(-3).HiddenIf(&photoVisible_),
              feed::ExperienceGauge(&gaugeValue_, &gaugePlus_)
                  .Size(48, 8)
                  .Align(BottomCenter)
                  .ShownIf(&gaugeVisible_)
                  .Children({
                      Custom([this](const OnDrawData& at) { OnDrawPlus(at); })
                          .Size(10, 10)
                          .Align(BottomRight)
                          .Offset(9, 7),
                  }),
          }),
  });
}

}  // namespace merrow
