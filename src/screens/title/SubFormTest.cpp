/*
 * Lays out two grids in a full window: texts_ in two columns of three, and below them four by four
 * cells whose contents a subclass draws through OnDrawButtons.
 */
#include "screens/title/SubFormTest.h"

#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The text grid fills from texts_, which a subclass must supply. A button cell holds a small
// centred square, and its position and cell number reach OnDrawButtons as `at`.
Layout SubFormTest::Declare() {
  return Layout().Children({
      Window()
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              Rows(ListOf(kButtonCount).Cell(50, 22).Visible(4, 4).FillSelection(kWhite).NoBar())
                  .Align(BottomCenter)
                  .OffsetY(-5)
                  .Children({
                      Box({Rgb(182, 182, 182), Rgb(0, 112, 187)})
                          .Size(48, 20)
                          .Centered()
                          .Children({
                              Custom([this](const OnDrawData& at) { OnDrawButtons(at); }).Size(10, 10).Centered(),
                          }),
                  }),
              Rows(ListOf(&texts_).Cell(100, 25).Visible(2, 3).FillSelection(kWhite).NoBar())
                  .Offset(19, 41)
                  .Children({
                      Box({kWhite}).Size(96, 22).Centered().Children(
                          {Text(&texts_).Size(95, 21).Centered().TextAlign(Center)}),
                  }),
          }),
  });
}

}  // namespace merrow
