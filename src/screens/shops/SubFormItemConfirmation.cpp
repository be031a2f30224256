/*
 * Lays out the confirmation window: a panel with the item's icon, stock, name and explanation, the
 * shop's name above it and a button to use the item.
 */
#include "screens/shops/SubFormItemConfirmation.h"

#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "screens/shops/ShopElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// SubFormItemConfirmationSub fills the fields in its constructor, so they hold their values before
// this runs. The explanation's text is 159 by 32 in a box of 166 by 36, which leaves two pixels
// above and below it.
Layout SubFormItemConfirmation::Declare() {
  return Layout().Children({
      ConfirmationWindow(u"確認").Children({
          NineSlice(R::Window::IMG_NINE_SLICE_00)
              .Size(181, 88)
              .Align(BottomCenter)
              .OffsetY(-40)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_21A)
                      .Size(62, 41)
                      .Offset(14, 5)
                      .Clips()
                      .Children({
                          GoodsIcon(iconImgId_).Offset(30, 22).Scale(150),
                          CountFigure(stock_).Align(TopRight).Offset(-3, 3),
                      }),
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(166, 36)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .Children({Text(explain_).Size(159, 32).Centered().Font(11).LineSpace(6).TextAlign(Center)}),
                  Text(goodsName_).Size(89, 15).Offset(82, 9).Color(kInk).TextAlign(Center),
              }),
          Text(facilityName_).Size(116, 15).Offset(18, 34).Color(kInk).TextAlign(MiddleLeft),
          ConfirmationButton(u"使う"),
      }),
  });
}

}  // namespace merrow
