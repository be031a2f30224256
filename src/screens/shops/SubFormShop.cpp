/*
 * Declares the shop window as a scrolling list with a strip of details on the selected goods below
 * it. The rows are drawn from parallel lists, in which one index stands for the same goods, while
 * the strip reads single fields. A subclass must therefore fill the lists together and refresh the
 * strip's fields whenever the selection changes.
 */
#include "screens/shops/SubFormShop.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Window.h"
#include "screens/shops/ShopElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Shared by the strip under the list and the count box that lies on it, so that the two match.
constexpr int kTimber = Rgb(120, 69, 24);

}  // namespace

// The list shows 7 rows of 22 pixels, 154 in all, and starts at 3, so it ends at 157, exactly
// where the timber strip begins. A change to the row height or the number of visible rows has to
// move the strip and the details too. names_ sets the number of rows.
Layout SubFormShop::Declare() {
  return Layout().Children({
      Window({.title = u"グッズ商店", .picture = R::Window::IMG_NINE_SLICE_29, .stretch = true})
          .Size(240, 236)
          .OffsetY([] { return FormUtil::WindowOffsetY(kScreenWindowHeight); })
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_32)
                  .Size(227, 177)
                  .Align(TopCenter)
                  .OffsetY(30)
                  .Children({
                      Box({kTimber, Rgb(88, 42, 14)}).Size(224, 18).Offset(1, 157),
                      Rows(ListOf(&names_).Cell(213, 22).Visible(1, 7).Bar(3).FillSelection())
                          .Offset(2, 3)
                          .Children({Row()}),
                      Details().ShownIf(&infoVisible_),
                  }),
              Picture(R::Com::IMG_EVENT_CHARAS).Size(20, 20).Source(3, 0, 20, 20).Offset(18, 8),
              Text(u"施設用のグッズを販売中").Size(191, 16).Align(TopCenter).OffsetY(207).Font(10).TextAlign(Center),
          }),
  });
}

// The lambda joins name and count with a tab, and the pattern puts the parts in place of <0> and
// <1>: a name "A" with 3 pieces reads "A x3". The sold-out sign and the price share
// soldoutVisibles_ with opposite conditions, so a row shows exactly one of them. affinityVisible_
// is a single flag that switches the marks of all rows at once.
Element SubFormShop::Row() {
  return Group().Size(213, 22).Children({
      Box({Rgb(151, 107, 32), Rgb(255, 187, 71)}).Size(212, 3).Align(BottomLeft).OffsetX(1),
      Text(u"<0> x<1>", [this](int row) { return Concat(names_[row], "\t", ownNums_[row]); })
          .Size(110, 17)
          .Align(MiddleLeft)
          .Offset(23, -1)
          .Font(10)
          .LineSpace(6)
          .Color(&nameColors_)
          .TextAlign(MiddleLeft),
      Picture(R::Moji::IMG_SHOP_SOLDOUT)
          .Size(64, 26)
          .Centered()
          .Offset(80, -1)
          .ShownIf(&soldoutVisibles_)
          .Children({Text(u"品切れ").Size(31, 8).Centered().OffsetY(-1).Font(8).White().TextAlign(Center)}),
      GoodsIcon(&imageIds_).Offset(11, 10),
      Group()
          .Size(54, 12)
          .Align(MiddleRight)
          .OffsetY(-1)
          .HiddenIf(&soldoutVisibles_)
          .Children({
              Figure(&prices_).Image(&priceImgIds_).Align(MiddleRight).OffsetX(-2).TextAlign(MiddleRight),
              Sprite(R::Icon::SEB_ICO16X16_POINT).Size(16, 16).Align(MiddleLeft).OffsetX(3).Frame(&pointFrames_),
          }),
      AffinityMark(&affinityFrames_).Align(MiddleRight).Offset(-52, -1).ShownIf(&affinityVisible_),
  });
}

// Drawn over the timber strip, and hidden as a whole while infoVisible_ is false, so stale fields
// do not show when no goods are selected. The explanation has 119 pixels from 4, which brings it
// right up to the level sign at 122; longer text has no room to spare.
Element SubFormShop::Details() {
  return Group().Children({
      Box({kTimber, Rgb(228, 190, 122), Rgb(255, 244, 215)})
          .Size(62, 16)
          .Offset(153, 158)
          .Children({
              Figure(&selectedOwnNum_).Align(BottomRight).Offset(-4, -13),
              Label(u"所持").Offset(3, 3).Font(10).Color(kInk),
          }),
      Text(&explain_).Size(119, 17).Offset(4, 158).Font(10).White().Outline(42, 101, 173).TextAlign(MiddleLeft),
      Sprite(R::Moji::SEB_LEVEL)
          .Offset(122, 161)
          .Children({Figure(&selectedLevel_).Offset(15, 5).TextAlign(MiddleLeft)}),
  });
}

}  // namespace merrow
