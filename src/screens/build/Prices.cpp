/*
 * Builds the plate that shows a price, and picks its digits by whether the park can pay.
 */
#include "screens/build/Prices.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/util/Format.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The digits hang from the right end, so a longer price grows towards the coin, which reaches 8
// above and below the plate.
Element PricePlate(Bound<String> digits, Bound<int> digitsImageId, int digitsY) {
  return NineSlice(R::Window::IMG_NINE_SLICE_23A)
      .Size(106, 16)
      .Children({
          Number(R::Num::SEB_NUM_8X10, std::move(digits))
              .Image(std::move(digitsImageId))
              .Align(TopRight)
              .Offset(-3, digitsY)
              .TextAlign(TopRight),
          Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-4, -8),
      });
}

int PriceImage(int64_t price) {
  return AppData::GetInstance().CheckMoney(price) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R;
}

}  // namespace merrow
