/*
 * Declares a confirmation window with an illustrated explanation above a single button. Nothing is
 * decided here: the button only sends kRecommendKey, and a subclass acts on it in OnTouch.
 */
#include "screens/shops/SubFormRecommendConfirmation.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Game.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The offsets of the children count from the element that holds them, so the text moves with its
// panel and the speech bubble with the jumping figure.
Element Scene() {
  return Picture(R::Ev::IMG_EVENT_BG00)
      .Size(206, 93)
      .Centered()
      .Blend()
      .Children({
          NineSlice(R::Window::IMG_NINE_SLICE_24)
              .Size(200, 52)
              .Align(TopCenter)
              .OffsetY(4)
              .Alpha(239)
              .Blend()
              .Children({
                  Sprite(R::Ev::SEB_GET_CHARA00).Offset(179, 85),
                  Text(u"・人気が一時的にアップ\n・リピートして2回利用するかも\n※約8時間で効果が切れます")
                      .Size(179, 41)
                      .Offset(11, 4)
                      .Font(10)
                      .LineSpace(4)
                      .TextAlign(Center),
              }),
          Sprite(R::Com::SEB_CHARA_JUMP)
              .Offset(23, 89)
              .Children({Speech(u"ﾁｹｯﾄ代も上がるかも").Offset(-8, -19).Font(9).TextAlign(BottomLeft)}),
      });
}

// The key is public in the class because the subclass must compare against the same one. The icon
// and the label are both placed from the left edge, so a longer label needs a new width and
// offset.
Element RecommendButton() {
  constexpr int kMegaphoneFrame = 14;
  return NineSlice(R::Window::IMG_NINE_SLICE_15A)
      .Size(143, 32)
      .Align(BottomCenter)
      .OffsetY(-5)
      .Button(SubFormRecommendConfirmation::kRecommendKey)
      .TouchMargin(60, 80, 60, 20)
      .PopIn()
      .Children({
          Sprite(R::Game::SEB_BUILD_BUTTON_01).Frame(kMegaphoneFrame).Size(24, 24).Align(MiddleLeft).OffsetX(22),
          Text(u"オススメする")
              .Size(73, 20)
              .Align(MiddleLeft)
              .OffsetX(49)
              .White()
              .Outline(32, 32, 32)
              .TextAlign(MiddleLeft),
      });
}

}  // namespace

// The sizes fit tightly. The scene of 206 by 93 leaves a 2 pixel rim in its box of 210 by 97.
// Centred and raised by 5, the box spans 28 to 125 of the window's height of 163, and the button
// follows at 126 to 158.
Layout SubFormRecommendConfirmation::Declare() {
  return Layout().Children({
      Window({.title = u"確認", .picture = R::Window::IMG_WINDOW_NINE_SLICE_00, .stretch = true})
          .Size(226, 163)
          .Children({
              Box({Rgb(168, 168, 168), kWhite}).Size(210, 97).Centered().OffsetY(-5).Children({Scene()}),
              RecommendButton(),
          }),
  });
}

}  // namespace merrow
