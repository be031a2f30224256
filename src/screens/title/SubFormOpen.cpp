/*
 * Lays out the card with the year and the season, and works out how far it must move left to miss
 * the park's buttons. The arithmetic is a static function of plain sizes and rectangles, while the
 * layout feeds it the current view and the HUD's bands. The year and season come from fields that
 * a derived class fills.
 */
#include "screens/title/SubFormOpen.h"

#include <algorithm>

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/app/TouchOption.h"
#include "park/state/HudBands.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;

// In a 400 by 240 view the card spans x 90 to 310 and y 30 to 210. A button at x 300, y 50, 30
// high, lies beside it, so the shift is 310 + 4 - 300 = 14, and the card then ends at 296, 4 short
// of the button.
int SubFormOpen::ShiftClearOfTheButtons(int viewWidth, int viewHeight, const List<Rect>& buttons) {
  const int left = (viewWidth - kCardWidth) / 2, top = (viewHeight - kCardHeight) / 2;
  const int right = left + kCardWidth, bottom = top + kCardHeight, middle = viewWidth / 2;
  int shift = 0;
  for (const Rect& button : buttons) {
    // The bars across the top and the bottom begin left of the middle; a button of the side stands right of it.
    const bool beside = button.X > middle && button.Y < bottom && top < button.Y + button.Height;
    // A button far enough to the right gives a negative value, which the maximum drops; of
    // several, the one that needs the largest shift decides.
    if (beside) shift = std::max(shift, right + kButtonsGap - button.X);
  }
  // The card keeps kButtonsGap from the left edge as well: in a view 240 wide, left is 10 and the
  // shift stops at 6. The inner maximum keeps the upper bound from falling below 0 in a narrow
  // view, which std::clamp does not allow.
  return std::clamp(shift, 0, std::max(0, left - kButtonsGap));
}

// Both season sprites take their frame from season_, so its value must suit both sheets.
Layout SubFormOpen::Declare() {
  // The letter picks the frame of the sheet that says "year".
  const auto yearText = [this] { return Concat(year_ + 1, u"k"); };
  return Layout().Overlay().DrawsButtonEffects().Children({
      Picture(R::Window::IMG_OPENIG_DIALOG)
          .Size(kCardWidth, kCardHeight)
          .Centered()
          .OffsetX([] {
            GameView& view = GameView::GetInstance();
            // The shift counts to the left, hence the minus.
            return -ShiftClearOfTheButtons(view.GetGameWidth(), view.GetGameHeight(), HudBands::Get());
          })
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
