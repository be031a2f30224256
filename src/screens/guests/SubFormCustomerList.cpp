/*
 * Builds a scrolling grid that shows three by three kinds of visitors. Declare makes the list from
 * the names, and Cell describes a single cell whose elements look up their values by row. The
 * name, picture, brightness, star, fan and news lists must therefore have the same length and
 * order.
 */
#include "screens/guests/SubFormCustomerList.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

// Three cells of 72 by 56 take 216 by 168, which fits the panel of 219 by 178 with the offset.
Layout SubFormCustomerList::Declare() {
  return Layout().Children({
      GuestWindow(u"ゲストの皆さん")
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(219, 178)
                  .Offset(6, 33)
                  .Alpha(234)
                  .Blend()
                  .Children({
                      Rows(ListOf(&names_).Cell(72, 56).Visible(3, 3).Bar(3).FillSelection().Padding({1, 2, 2, 3}))
                          .Offset(2, 4)
                          .Children({Cell()}),
                  }),
          }),
  });
}

// The choice is tested inside functions of the row, so the highlight can follow the selection
// without a new layout. The plate's 40 and the name strip's 9 make 49 of the cell's 56.
Element SubFormCustomerList::Cell() {
  const auto isChosen = [this](int row) { return row == SelectedRow(); };
  const auto plate = [=](int row) {
    return isChosen(row) ? R::Window::IMG_NINE_SLICE_17A : R::Window::IMG_NINE_SLICE_17;
  };
  // The frame covers the whole plate, so the chosen kind leaves it out and stands on its highlighted plate.
  return NineSlice(Pack::WINDOW, plate)
      .Size(67, 40)
      .OffsetX(1)
      .Children({
          NineSlice(R::Window::IMG_NINE_SLICE_26).Size(67, 40).ShownIf([=](int row) { return !isChosen(row); }),
          Star(2).Offset(4, -5),
          Star(1).Offset(-5, -5),
          Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
              .Image(&charaImgIds_)
              .Offset(34, 36)
              .StepEvery()
              .Alpha(&charaBrights_)
              .Darken(),
          FanBadge().ShownIf(&fanVisibles_),
          Sprite(R::Com::SEB_NEW).Offset(47, 2).ShownIf(&isNews_),
          Box({kWhite}).Size(67, 9).OffsetY(40).Children({
              Text(&names_).Size(60, 12).Centered().Font(8).Color(55, 57, 60).TextAlign(Center),
          }),
      });
}

// A star shows from its own number upwards: one fulfilled wish shows the first star, two show
// both, and more add nothing.
Element SubFormCustomerList::Star(int number) {
  return Sprite(R::Icon::SEB_ICO32X32_A).Image(R::Icon::IMG_ICO32X32_STAR_A).Scale(70).ShownIf([=, this](int row) {
    return starNums_[row] >= number;
  });
}

}  // namespace merrow
