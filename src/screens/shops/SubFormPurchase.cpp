/*
 * Declares the purchase window from fields and two virtual questions that a subclass fills in. A
 * press on an arrow or the buy button arrives as a key at OnTouch, which changes num_ or buys;
 * nothing here changes state. The conditions and the total are lambdas over num_, so they are
 * worked out from its current value rather than fixed when the layout is declared.
 */
#include "screens/shops/SubFormPurchase.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "screens/shops/ShopElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Does nothing itself, but lets the quantity take the key focus.
constexpr Key::ID kQuantityKey = Key::ID::USER1;

// Both arrows are cut from one picture, 7 pixels wide each: sourceX 0 gives the fewer arrow and 7
// the more arrow. They refuse the key focus because the quantity between them holds it and sends
// the same two keys.
Element Arrow(int sourceX, Key::ID key) {
  return Picture(R::Com::IMG_SCROLLARW)
      .Size(7, 11)
      .Source(sourceX, 0, 7)
      .Touch(key)
      .TouchOn(Key::STATE::KEYPRESS)
      .NoFocus();
}

}  // namespace

// The buy button depends on CanAfford(), which must judge the whole quantity and not one piece, as
// num_ can grow while the window is open.
Layout SubFormPurchase::Declare() {
  return Layout().Children({
      ConfirmationWindow(u"購入確認")
          .OffsetY([] { return FormUtil::WindowOffsetY(179); })
          .Children({
              ConfirmationButton(u"購入", TopCenter).ShownIf([this] { return CanAfford(); }),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(181, 88)
                  .Align(BottomCenter)
                  .OffsetY(-40)
                  .Children({
                      NineSlice(R::Window::IMG_NINE_SLICE_21A)
                          .Size(69, 50)
                          .Offset(7, 6)
                          .Clips()
                          .Children({GoodsIcon(iconImgId_).Offset(33, 25).Scale(150)}),
                      Quantity().Offset(88, 7),
                      Payment().Offset(7, 62),
                  }),
              Text(goodsName_).Size(116, 15).Offset(16, 34).Color(kInk),
          }),
  });
}

Element SubFormPurchase::Quantity() {
  // With the focus on the number, left and right act as the fewer and more keys, so only up and
  // down are left for moving the focus elsewhere.
  const FocusRules counts{
      .IsEnableMoveToOtherFocus = kUpAndDown, .ForceOnTouchKeyIdRight = kMoreKey, .ForceOnTouchKeyIdLeft = kFewerKey};
  return Box({kWhite}).Size(79, 37).Children({
      Gradient(Rgb(76, 90, 116), Rgb(80, 102, 148), 2)
          .Size(47, 15)
          .Offset(15, 17)
          .Touch(kQuantityKey)
          .Focus(counts)
          .Children({Figure(&num_).Image(R::Num::IMG_NUM_8X10_Y_A).Offset(28, 3)}),
      Arrow(0, kFewerKey).Align(MiddleLeft).Offset(1, 5).TouchMargin(30, 20, 20, 20).ShownIf([this] {
        // One piece is the least that can be bought, so this arrow goes away at 1.
        return num_ > 1;
      }),
      Arrow(7, kMoreKey).Centered().Offset(33, 5).TouchMargin(20, 20, 30, 20).ShownIf([this] {
        // With a stock of 5 the arrow shows at 1 to 4 and goes at 5.
        return num_ < InventoryNum();
      }),
      Text(u"数量").Size(36, 15).Centered().Offset(-26, -12).Font(11).TextAlign(TopCenter),
  });
}

// The total is unitPrice_ times num_, so 4 pieces at 30 points show 120. CanAfford() also picks
// the digit picture, so the figure and the buy button change together.
Element SubFormPurchase::Payment() {
  return NineSlice(R::Window::IMG_NINE_SLICE_23A)
      .Size(166, 16)
      .Children({
          Figure([this] { return unitPrice_ * num_; })
              .Image([this] { return PointPriceImage(CanAfford()); })
              .Align(MiddleRight)
              .OffsetX(-49)
              .TextAlign(MiddleLeft),
          Text(u"支払い").Size(36, 15).Align(MiddleLeft).OffsetX(15).Font(11).White().TextAlign(Center),
          Sprite(R::Icon::SEB_ICO16X16_POINT).Size(16, 16).Align(MiddleRight).OffsetX(-52).Frame(pointSebFrame_),
      });
}

}  // namespace merrow
