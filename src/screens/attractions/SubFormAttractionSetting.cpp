/*
 * Lays out the settings window of an attraction: its picture, its popularity and a row for
 * stepping through designs. vehicleVisible_ switches between two states, the drawn vehicle with
 * the design row or the plain thumbnail without it. Touches come out as the key ids declared in
 * the class, and a derived class gives them their effect in OnTouch.
 */
#include "screens/attractions/SubFormAttractionSetting.h"

#include "R/Com.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/attractions/InformationElements.h"
#include "screens/attractions/PopularityPlate.h"
#include "screens/build/WorksWindow.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormAttractionSetting::Declare() {
  // The thumbnail is 78 by 58 in a clipped frame of 62 by 62, so 8 pixels are lost at each side.
  // The footer text and the OK button overlap at the bottom centre, so a derived class that shows
  // the button has to mind what it puts in footerText_.
  return Layout().Children({
      WorksWindow(u"アトラクション設定")
          .Children({
              InformationPanel().Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_21A)
                      .Size(62, 62)
                      .Offset(78, 11)
                      .Clips()
                      .Children({
                          Sprite(R::Thumbnail::SEB_THUMB)
                              .Size(78, 58)
                              .Centered()
                              .Image(&thumbImgId_)
                              .HiddenIf(&vehicleVisible_),
                          Custom([this](const OnDrawData& at) { OnDrawVehicle(at); })
                              .Size(48, 62)
                              .Offset(30, 40)
                              .ShownIf(&vehicleVisible_),
                          Sprite(R::Com::SEB_NEW).Offset(4, 4).ShownIf(&isNew_),
                      }),
                  DesignRow().Align(TopCenter).OffsetY(84).ShownIf(&vehicleVisible_),
              }),
              Picture(R::Window::IMG_BUTTON_00)
                  .Size(94, 24)
                  .Align(BottomCenter)
                  .OffsetY(-3)
                  .ShownIf(&buttonVisible_)
                  .Button(kOkKey)
                  .TouchMargin(10, 10)
                  .Children({Text(u"OK").Size(94, 15).Centered().Color(9, 29, 58).TextAlign(TopCenter)}),
              Text(&name_).Size(116, 15).Offset(8, 33).Color(32, 32, 32),
              PopularityPlate(&popularity_, R::Num::IMG_NUM_8X10_Y_A),
              Text(&footerText_).Size(203, 15).Align(BottomCenter).OffsetY(-7).TextAlign(Center),
          }),
  });
}

Element SubFormAttractionSetting::DesignRow() {
  // Both arrows come from one picture, each 7 pixels wide: u is 0 for the previous one and 7 for
  // the next. They take no focus, because the name field between them handles the direction keys.
  const auto arrow = [this](int u, Key::ID key) {
    return Picture(R::Com::IMG_SCROLLARW)
        .Source(u, 0, 7)
        .Size(7, 11)
        .ShownIf(&designArrowsVisible_)
        .Touch(key)
        .TouchOn(Key::STATE::KEYPRESS)
        .TouchMargin(15, 15)
        .NoFocus();
  };
  // Left and right on the focused name send the same ids as the arrows, so one handler serves
  // touch and keys. These rules stay when the arrows are hidden, and the handler must cope with a
  // step when there is just one design.
  const FocusRules stepsDesigns{
      .option = FocusRules::OPTION::LABEL, .ForceOnTouchKeyIdRight = kNextKey, .ForceOnTouchKeyIdLeft = kPreviousKey};
  // The name spans 90 to 190 in the box of 217. The arrows lie at 72 to 79 and 200 to 207, which
  // leaves about 10 pixels on either side of it.
  return Box({Rgb(192, 192, 192), kWhite})
      .Size(217, 45)
      .Children({
          Box({Rgb(195, 238, 255)})
              .Size(63, 43)
              .Offset(1, 1)
              .Children({
                  Text(&designText_).Size(60, 40).Centered().Font(11).LineSpace(4).Color(32, 32, 32).TextAlign(Center),
              }),
          arrow(0, kPreviousKey).Align(MiddleLeft).OffsetX(72),
          arrow(7, kNextKey).Centered().OffsetX(95),
          Text(&vehicleName_)
              .Size(100, 24)
              .Align(MiddleRight)
              .OffsetX(-27)
              .Color(26, 26, 26)
              .TextAlign(Center)
              .Touch(kChooserKey)
              .TouchMargin(0, 5)
              .Focus(stepsDesigns),
      });
}

}  // namespace merrow
