/*
 * Builds the small pieces that the layouts of goods and shops share: figures in one set of digits,
 * icons, and the window and button of a confirmation. The elements that come back can still be
 * placed and restyled by further calls, as a table does when it swaps in grey digits. The number
 * functions take a binding and format it by row, so one piece serves both a list column and a
 * single figure.
 */
#include "screens/shops/ShopElements.h"

#include "R/Charapart.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The lambda holds its own copy of the binding, because it runs after this function has returned.
Element Figure(Bound<int> value) {
  return Number(R::Num::SEB_NUM_8X10, [value](int row) { return Comma(value.At(row)); });
}

Element CountFigure(Bound<int> count) {
  return Number(R::Num::SEB_NUM_8X10, [count](int row) { return Concat("p", Comma(count.At(row))); });
}

Element MoneyFigure(Bound<int> amount) {
  return Number(R::Num::SEB_NUM_8X10, [amount](int row) { return MoneyDigits(amount.At(row)); });
}

Element GoodsIcon(Bound<int> imageId) {
  return Sprite(R::Charapart::SEB_GOODS_ICON).Size(20, 20).Image(std::move(imageId));
}

Element AffinityMark(Bound<int> affinity) {
  return Sprite(R::Icon::SEB_ICO16X16_GOODS_COM).Size(16, 16).Frame(std::move(affinity));
}

Element ConfirmationWindow(const String& title) {
  return Window({.title = title, .picture = R::Window::IMG_BUILD_SELECT_WINDOW, .titleY = 20}).Size(205, 179);
}

Element ConfirmationButton(const String& caption, Anchor captionAlign) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Align(BottomCenter)
      .OffsetY(-14)
      .Button(Key::ID::_0)
      .TouchMargin(40, 30)
      .Children({Text(caption).Size(94, 15).Centered().Color(9, 29, 58).TextAlign(captionAlign)});
}

int RowNameColor(bool active) {
  const auto& color = active ? Define::TEXT_COLOR_BLACK : Define::TEXT_COLOR_GRAY;
  return Rgb(color[0], color[1], color[2]);
}

int PointPriceImage(bool affordable) { return affordable ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R; }

}  // namespace merrow
