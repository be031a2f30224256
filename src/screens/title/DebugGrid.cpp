/*
 * Builds a scrolling grid over a list of names, painting each cell's ground itself and placing the
 * caller's elements on top.
 */
#include "screens/title/DebugGrid.h"

#include "framework/graphics/Graphics.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

using namespace layout;

Element DebugGrid(const LayoutForm& form, const List<String>* names, Margins padding,
                  std::initializer_list<Element> cell) {
  constexpr int kWidth = 108, kHeight = 30, kColumns = 2, kRows = 6;
  constexpr int kLineColor = Rgb(235, 235, 235);
  constexpr ScrollList::BarColors kGreenBar{Rgb(89, 192, 99), Rgb(226, 226, 226), Rgb(181, 211, 255)};
  // The form is captured by reference and asked for its selected row at each drawing, so the
  // highlight follows the selection. The form must outlive the element.
  const auto drawGround = [&form](const OnDrawData& at) {
    const int fill = at.id == form.SelectedRow() ? Rgb(255, 152, 0) : Rgb(199, 198, 187, 128);
    // The fill keeps one pixel clear on every side for the line: a cell of 108 by 30 is filled
    // over 106 by 28.
    at.g.FillRect(at.x + 1, at.y + 1, at.width - 2, at.height - 2, fill);
    at.g.DrawRect2(at.x, at.y, at.width, at.height, kLineColor);
  };
  // The outline of the whole grid lies under the cells, and shows where they leave it bare as the grid scrolls.
  return Ring(kLineColor)
      .Size(kColumns * kWidth, kRows * kHeight)
      .Children({
          Rows(ListOf(names)
                   .Cell(kWidth, kHeight)
                   .Visible(kColumns, kRows)
                   .Bar(2, kGreenBar)
                   .Padding(padding)
                   .Leave({})
                   .OneTouch()
                   .DrawEmptyCells())
              .Children({Custom(drawGround).Size(kWidth, kHeight).Clips().Children(cell)}),
      });
}

}  // namespace merrow
