/*
 * Lays out a window with four key buttons above a scrolling grid of cells, each with a picture,
 * name, price and number. The cells draw on parallel lists: imgIds_ gives the list its length, and
 * the same row index picks the name and price, so those lists must be kept in step with it.
 */
#include "screens/build/SubFormBuilding.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormBuilding::Declare() {
  constexpr int kSide = 236;
  // Tall pictures reach up under the name and the price, so both are ringed in the cell's paper colour.
  constexpr int kPaper[] = {255, 253, 242};
  // Index 0 to 3 gives keys _1 to _4, which relies on those ids being consecutive. The buttons
  // start 57 apart at x 6, 63, 120 and 177, so the last ends at 230, inside the window's 236.
  const auto button = [](int index) {
    return NineSlice(R::Window::IMG_NINE_SLICE_05)
        .Size(53, 27)
        .Offset(6 + index * 57, 4)
        .Button(Key::ID{Ordinal(Key::ID::_1) + index})
        .Children({Picture(R::Icon::IMG_ICO32X32_KEY).Size(32, 32).Offset(12, -6)});
  };
  // At 109 by 64 the cell is 2 smaller each way than its 111 by 66 slot, which leaves a gap
  // between neighbours. The clip inside is smaller again, so a large picture is cut before it
  // reaches the frame.
  const Element cell = NineSlice(R::Window::IMG_NINE_SLICE_06)
                           .Size(109, 64)
                           .OffsetY(1)
                           .Children({
                               Clip().Size(107, 60).Centered().Children({
                                   Sprite(&resources_, &sebIds_).Image(&imgIds_).Offset(54, 49),
                                   Label(&names_).Offset(3, 2).Font(10).Outline(kPaper[0], kPaper[1], kPaper[2]),
                                   // Raised by the tail of a comma, which reaches below the text's box and
                                   // was cut by the cell's lower edge: "¥18,000" read as "¥18.000" or "¥18900".
                                   Label([this](int row) { return YEN(costs_[row]); })
                                       .Align(BottomRight)
                                       .Offset(-2, -3)
                                       .Font(10)
                                       .Outline(kPaper[0], kPaper[1], kPaper[2])
                                       .TextAlign(BottomRight),
                                   Number(R::Num::SEB_NUM_8X10, u"p0").Offset(82, 2).TextAlign(TopLeft).Additive(),
                               }),
                           });
  // Two columns of 111 take 222 of the box's 224, and three rows of 66 take 198 of its 201.
  // Changing the slot size or the visible count means resizing the box too.
  return Layout()
      .SoftKeys(SOFT::REMOVAL, SOFT::MODORU)
      .Children({
          Window({.picture = R::Window::IMG_WINDOW_NINE_SLICE_01, .stretch = true, .cancelButton = true})
              .Size(kSide, kSide)
              .OffsetY([] { return FormUtil::WindowOffsetY(kSide); })
              .Children({
                  button(0),
                  button(1),
                  button(2),
                  button(3),
                  Box({Rgb(127, 127, 127), kWhite})
                      .Size(224, 201)
                      .Offset(5, 32)
                      .Children(
                          {Rows(ListOf(&imgIds_).Cell(111, 66).Visible(2, 3).Bar(0, ScrollList::kOrangeBar).SlideIn())
                               .Offset(2, 1)
                               .Children({cell})}),
              }),
      });
}

}  // namespace merrow
