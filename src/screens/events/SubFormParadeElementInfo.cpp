/*
 * Lays out a paged window about one member of a parade, either a vehicle or a performer. The
 * elements read bound fields, so turning a page means refilling those fields rather than building
 * the tree again. The flags isVehicle_, isSelected_ and buttonVisible_ switch whole parts on and
 * off.
 */
#include "screens/events/SubFormParadeElementInfo.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Vehicle.h"
#include "R/Window.h"
#include "screens/events/EventElements.h"

namespace merrow {

using namespace layout;

// The toggle button and the capacity plate share buttonVisible_, so they come and go together,
// while buttonEnable_ governs only whether the button takes touches. The volume passes through a
// lambda because it is formatted as text: 1234 becomes 1,234. The popularity plate is left out at
// 0 or below, so it never shows an empty bonus.
Layout SubFormParadeElementInfo::Declare() {
  // These rules belong to the toggle button alone. They let right and left go on turning pages
  // while it has the focus.
  const FocusRules turnsPages{.IsForcedNextPageOnTouchRight = true, .IsForceNextPageOnTouchLeft = true};
  return Layout().Pages().Children({
      ScreenWindow({.title = u"パレードのキャスト", .pageNumber = true, .arrowMargins = {40, 40, 40, 0}})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(227, 134)
                  .Align(TopCenter)
                  .OffsetY(47)
                  .Children({
                      NineSlice(R::Window::IMG_NINE_SLICE_21)
                          .Size(97, 76)
                          .Align(TopCenter)
                          .OffsetY(5)
                          .Children({Portrait()}),
                      Picture(R::Window::IMG_ATTRACTION_INFO_BACK)
                          .Size(108, 20)
                          .Unscaled()
                          .Align(TopCenter)
                          .Offset(-2, 81)
                          .Children({
                              Text(u"容積")
                                  .Size(44, 15)
                                  .Align(MiddleLeft)
                                  .Offset(5, 3)
                                  .Font(10)
                                  .White()
                                  .TextAlign(MiddleLeft),
                              Number(R::Num::SEB_NUM_8X10, [this] { return Comma(volume_); })
                                  .Image(&volumeImgId_)
                                  .Align(TopRight)
                                  .Offset(-3, 7)
                                  .TextAlign(TopRight),
                          }),
                      Text(&explain_)
                          .Size(200, 31)
                          .Align(BottomCenter)
                          .Offset(-1, -4)
                          .Font(11)
                          .Color(kInk)
                          .TextAlign(Center),
                      NineSlice(R::Window::IMG_NINE_SLICE_24)
                          .Size(92, 18)
                          .Offset(68, 61)
                          .Blend()
                          .Alpha(213)
                          .ShownIf([this] { return popularity_ > 0; })
                          .Children({
                              Group().Size(81, 18).Centered().OffsetX(4).Children({
                                  Text(u"人気＋").Size(34, 18).OffsetX(10).Font(11).Color(kInkBlue).TextAlign(
                                      MiddleLeft),
                                  Number(R::Num::SEB_NUM_8X10, &popularity_)
                                      .Image(R::Num::IMG_NUM_8X10_Y)
                                      .Align(MiddleRight)
                                      .OffsetX(-2)
                                      .TextAlign(MiddleRight),
                                  Picture(R::Icon::IMG_ICO32X32_POPULARITY).Size(32, 32).Align(MiddleLeft).OffsetX(-17),
                              }),
                          }),
                  }),
              Picture(R::Window::IMG_BUTTON_00)
                  .Size(94, 24)
                  .Align(BottomCenter)
                  .Offset(59, -8)
                  .ShownIf(&buttonVisible_)
                  .Button(kToggleKey)
                  .TouchIf(&buttonEnable_)
                  .TouchMargin(20, 20)
                  .Focus(turnsPages)
                  .Children({
                      Text(&buttonText_).Size(94, 15).Centered().OffsetY(-1).Color(kButtonInk).TextAlign(Center),
                  }),
              Text(&name_).Size(149, 17).Offset(8, 30).Color(kInk),
              CapacityPlate(&capacityNum_, 107).Offset(6, 185).ShownIf(&buttonVisible_),
          }),
  });
}

// A vehicle is a sprite with a changeable image, whereas a performer is painted by
// OnDrawParadeCast; isVehicle_ shows one and hides the other, so exactly one of them appears. Both
// stand near the middle of the 94 pixel width, the performer 6 pixels lower. Selection lays a
// green gradient over the blue one, so the two must keep the same size or a blue edge would show.
// It also brings up the half-size mark in the top left corner, opposite the season icon.
Element SubFormParadeElementInfo::Portrait() {
  return Gradient(Rgb(65, 215, 253), Rgb(183, 241, 254), 2)
      .Size(94, 74)
      .Centered()
      .Children({
          Gradient(Rgb(110, 255, 8), Rgb(211, 255, 144), 2).Size(94, 74).ShownIf(&isSelected_),
          Sprite(R::Vehicle::SEB_PARADE_FLOAT_00_RIGHT).Image(&vehicleImgId_).Offset(48, 59).ShownIf(&isVehicle_),
          Custom([this](const OnDrawData& at) { OnDrawParadeCast(at.g, at.x, at.y); })
              .Offset(48, 65)
              .HiddenIf(&isVehicle_),
          Sprite(R::Window::SEB_LEARNING).Offset(4, 4).Scale(50).ShownIf(&isSelected_),
          Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(&seasonFrame_).Size(16, 16).Align(TopRight).Offset(-3, 3),
      });
}

}  // namespace merrow
