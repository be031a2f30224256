/*
 * Lays out the naming screen: a balloon, the attraction's picture, a button that holds the name
 * and a button that decides. The name and the picture are bound by address, so a name changed
 * while the screen is open shows without a new declaration. The buttons only carry kNameKey and
 * kDecideKey; the derived form's OnTouch gives them their effect.
 */
#include "screens/build/SubFormNameEdit.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "framework/text/FepPanel.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The balloon's condition is a function rather than a value, so it can follow the input panel as
// that opens and closes. The name label is held to 140 of the box's 169, which leaves about 14 on
// either side, and FitWidth makes a long name fit that space. The pencil starts at 150 and is 32
// wide, so it ends at 182 and hangs 13 over the box's right edge.
Layout SubFormNameEdit::Declare() {
  // Links the name box to FirstFocus, so that the focus begins on the name and not on the decide
  // button. Both uses must keep the same id.
  constexpr int kNameUid = 16;
  return Layout()
      .FadeIn(ScreenEffectType::CURTAIN)
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .FirstFocus(kNameUid)
      .Children({
          Window({.title = u"アトラクション"})
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(221, 156)
                      .Align(TopCenter)
                      .Offset(1, 31)
                      .Children({
                          // The panel in which the name is typed stands over the window's top half: the balloon
                          // gives way to it rather than show a line cut through by its edge.
                          Speech(u"名付けて見ましょう")
                              .Offset(62, 12)
                              .Font(9)
                              .LineSpace(6)
                              .TextAlign(MiddleLeft)
                              .HiddenIf([] { return FepPanel::Current() != nullptr; }),
                          Picture(R::Ev::IMG_EVENT_BG03)
                              .Size(206, 93)
                              .Unscaled()
                              .Centered()
                              .OffsetY(-10)
                              .Children({
                                  Sprite(R::Thumbnail::SEB_THUMB).Image(&imageId_).Size(78, 58).Centered().OffsetY(1),
                                  Picture(R::Com::IMG_EVENT_CHARAS5).Source(0, 0, 30, 30).Size(30, 30).OffsetY(61),
                                  Picture(R::Com::IMG_EVENT_CHARAS23)
                                      .Source(0, 0, 30, 30)
                                      .Size(30, 30)
                                      .Offset(177, 60)
                                      .Mirrored(),
                              }),
                          Box({Rgb(161, 128, 25), Rgb(250, 255, 103), Rgb(254, 226, 126), kWhite})
                              .Id(kNameUid)
                              .Size(169, 32)
                              .Alpha(240)
                              .Align(TopCenter)
                              .OffsetY(117)
                              .Button(kNameKey)
                              .TouchMargin(40, 40, 40, 0)
                              .Children({
                                  Label(&name_).Size(140, 21).FitWidth().Centered().TextAlign(Center),
                                  Picture(R::Icon::IMG_ICO32X32_PENCIL).Size(32, 32).Offset(150, -2).Blink(30),
                              }),
                          Clip().Size(24, 20).Centered().Offset(-65, -67).Children(
                              {Sprite(R::Com::SEB_CHARA02).OffsetX(-3)}),
                      }),
                  NineSlice(R::Window::IMG_BUTTON_00)
                      .Size(114, 26)
                      .Align(BottomCenter)
                      .OffsetY(-3)
                      .Button(kDecideKey)
                      .TouchMargin(60, 5, 60, 40)
                      .Children({Label(u"決定").Centered().OffsetY(-1).Color(9, 29, 58).TextAlign(Center)}),
              }),
      });
}

}  // namespace merrow
