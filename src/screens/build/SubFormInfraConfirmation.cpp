/*
 * Lays out the order sheet for one area: category, picture, area name, cost and a single order
 * button. The values go into the tree as it is built, so the derived form has to fill the fields
 * before Declare runs. The button only raises key _0; the derived form's OnTouch decides what that
 * key means.
 */
#include "screens/build/SubFormInfraConfirmation.h"

#include "R/Ev.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "screens/build/Prices.h"
#include "screens/build/WorksWindow.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormInfraConfirmation::Declare() {
  // The backdrop is 117 high in a clip of 75, so centering alone would cut 21 from the top and 21
  // from the bottom. Its offset of -9 makes that 30 and 12. The thumbnail's frame is a child of
  // the backdrop, and its own offset of 9 cancels the shift and keeps it in the middle of the
  // clip.
  const Element picture =
      Box({Rgb(181, 184, 184), kWhite})
          .Size(206, 77)
          .Align(TopCenter)
          .OffsetY(8)
          .Children({
              Clip().Size(206, 75).Centered().Children({
                  Picture(R::Ev::IMG_EVENT_BG02)
                      .Size(206, 117)
                      .Centered()
                      .OffsetY(-9)
                      .Alpha(214)
                      .Children({
                          NineSlice(R::Window::IMG_NINE_SLICE_21A)
                              .Size(80, 61)
                              .Centered()
                              .OffsetY(9)
                              .Children({Sprite(R::Thumbnail::SEB_THUMB).Image(thumbnailImgId_).Offset(1, 1)}),
                      }),
              }),
          });
  // MoneyDigits runs here, once per declaration, so the plate shows the cost as it stood at that
  // moment.
  return Layout().Children({
      WorksWindow(u"確認").Children({
          Label(categoryName_).Offset(9, 33).Color(32, 32, 32),
          NineSlice(R::Window::IMG_NINE_SLICE_00)
              .Size(227, 137)
              .Align(TopCenter)
              .OffsetY(50)
              .Children({
                  picture,
                  Label(areaName_).Centered().OffsetY(29).Color(0, 112, 192).TextAlign(Center),
                  Box({kWhite}).Size(148, 18).Align(TopCenter).OffsetY(110).Children({
                      Label(u"費用").OffsetY(1).Color(32, 32, 32),
                      PricePlate(MoneyDigits(buildCost_), R::Num::IMG_NUM_8X10_B, 3).Align(TopRight).Offset(-1, 1),
                  }),
              }),
          Picture(R::Window::IMG_BUTTON_00)
              .Size(94, 24)
              .Align(BottomCenter)
              .OffsetY(-4)
              .Button(Key::ID::_0)
              .TouchMargin(40, 30)
              .Children({Label(u"発注する").Centered().OffsetY(-2).Color(9, 29, 58).TextAlign(Center)}),
      }),
  });
}

}  // namespace merrow
