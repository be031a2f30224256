/*
 * Builds the naming screen as a tree of elements: a tiled background, then the window with the
 * park picture, the name field and the start button. Touches reach the form as kNameKey and
 * kStartKey, and acting on them is left to a derived class. The field's text is bound to the
 * address of name_, so that string must live as long as the layout does.
 */
#include "screens/title/SubFormGameStart.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Ties FirstFocus to the name field: Declare and NameField must use the same number, or the first
// focus finds no field.
constexpr int kNameFieldUid = 16;
// The pencil's keys end at frame 34 + 26 = 60, which leaves it at rest for the other 90 frames of
// the timeline.
constexpr int kPencilLoopFrames = 150;
// The jumping character is held on this one frame of its sheet, as it has no StepEvery to move it
// on.
constexpr int kLandedFrame = 29;

}  // namespace

// Elements listed later lie over earlier ones, so the tiles must stay first. The name field is a
// child of the picture, and its kNameFieldTop therefore counts from the picture's top, not the
// window's.
Layout SubFormGameStart::Declare() {
  return Layout()
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut()
      .TimeLine(kPencilLoopFrames, {})
      .FirstFocus(kNameFieldUid)
      .Children({
          ScreenSized(Tiles(R::Window::IMG_TILE_BG01)),
          Window({.title = u"開園の準備"})
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(221, 150)
                      .Align(BottomCenter)
                      .Offset(1, -37)
                      .Children({
                          Picture(R::Ev::IMG_EVENT_BG05)
                              .Size(206, 93)
                              .Offset(7, 20)
                              .Unscaled()
                              .Children({
                                  Sprite(R::Com::SEB_CHARA_JUMP)
                                      .Size(30, 28)
                                      .Align(BottomCenter)
                                      .Offset(17, 23)
                                      .Frame(kLandedFrame),
                                  NameField().Align(TopCenter).OffsetY(kNameFieldTop),
                              }),
                          Label(u"新遊園地の名前").Align(TopCenter).OffsetY(10).TextAlign(Center),
                          Text(u"5つ星のステキな遊園地を\n作り上げましょう")
                              .Size(204, 32)
                              .Align(TopCenter)
                              .OffsetY(114)
                              .LineSpace(2)
                              .TextAlign(Center),
                      }),
                  Picture(R::Window::IMG_BUTTON_00)
                      .Size(94, 24)
                      .Align(BottomCenter)
                      .OffsetY(-9)
                      .Button(kStartKey)
                      .TouchMargin(20, 20)
                      .PopIn()
                      .Children({
                          Label(u"スタート").Centered().OffsetY(-1).Color(9, 29, 58).TextAlign(Center),
                      }),
              }),
      });
}

// The pencil starts at x 129, glides to 4 by frame 27, waits there until frame 34 and is back at
// 129 by frame 60. An eased key moves from the state before it to its own values, so the last key,
// which names no x, returns to the offset given above.
Element SubFormGameStart::NameField() {
  return Box({Rgb(161, 128, 25), Rgb(250, 255, 103), Rgb(254, 226, 126), kWhite})
      .Id(kNameFieldUid)
      .Size(kNameFieldWidth, kNameFieldHeight)
      .Alpha(240)
      .Touch(kNameKey)
      .TouchMargin(40, 20, 40, 40)
      .PopIn()
      .Children({
          Box({Rgb(145, 232, 255)}).Size(135, 2).Centered().OffsetY(10),
          // The pencil slides along the whole field and back, across the name: it passes under the letters, so that
          // none of them is hidden.
          Picture(R::Icon::IMG_ICO32X32_PENCIL)
              .Size(32, 32)
              .Offset(129, -2)
              .Keys({KeyFrame(0), KeyFrame(0, 27).Eased().X(4), KeyFrame(27, 7).X(4), KeyFrame(34, 26).Eased()}),
          Text(&name_).Size(140, 18).Centered().TextAlign(Center),
      });
}

}  // namespace merrow
