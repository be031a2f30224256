#include "screens/hud/SubFormTimeBar.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormTimeBar::Declare() {
  return Layout().Overlay().States(MAX_ID).Children({
      // Sized, so that what keeps off the bars over the map keeps off the clock too.
      Sprite(R::Uisozai::SEB_TIME_BAR)
          .Size(kClockWidth, kClockHeight)
          .Keys({
              KeyFrame(SUMMER).Image(R::Uisozai::IMG_TIME_BAR_1),
              KeyFrame(AUTUMN).Image(R::Uisozai::IMG_TIME_BAR_2),
              KeyFrame(WINTER).Image(R::Uisozai::IMG_TIME_BAR_3),
          }),
      // The letter draws the unit.
      Number(R::Num::SEB_NUM_8X10_YEAR, [this] { return Concat(year_, "k"); }).Offset(20, 31).Scale(80),
      Sprite(R::Icon::SEB_ICO16X16_SEASON00)
          .Size(kSeasonIconSize, kSeasonIconSize)
          .Offset(26, 31)
          .Scale(60)
          .Frame([this] { return std::max(0, currentTimeLineFrameId_); }),
  });
}

}  // namespace merrow
