#include "screens/title/SubFormOpen.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/app/TouchOption.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormOpen::Declare() {
  // The letter picks the frame of the sheet that says "year".
  const auto yearText = [this] { return Concat(year_ + 1, u"k"); };
  return Layout().Overlay().DrawsButtonEffects().Children({
      Picture(R::Window::IMG_OPENIG_DIALOG)
          .Size(220, 180)
          .Centered()
          .Button(CUSTOM_KEY_ID::PARK_OPEN_WINDOW)
          .TouchFlags(TouchOption::FLAG_TOP_PRIORITY)
          .Children({
              Number(R::Num::SEB_NUM_8X10_YEAR, yearText, {.decimalFrame = 10}).Align(TopCenter).Offset(-3, 51),
              Sprite(R::Icon::SEB_ICO16X16_SEASON00).Offset(116, 47).Frame(&season_),
              Picture(R::Uisozai::IMG_GET_EVENT_BACK)
                  .Size(120, 40)
                  .Align(TopCenter)
                  .OffsetY(17)
                  .Children({
                      Label(u"開園").Align(TopCenter).OffsetY(14).White().Outline(32, 32, 32).TextAlign(Center),
                  }),
              Sprite(R::Ev::SEB_SEASON00).Offset(41, 65).Frame(&season_),
          }),
  });
}

}  // namespace merrow
