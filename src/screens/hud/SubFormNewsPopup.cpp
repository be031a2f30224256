/*
 * Builds the breaking-news banner as a short timeline over a still picture: the broadcast lies in
 * a framed box, and grey and white boxes of the same size cover it during the first frames to make
 * the screen flicker on. The timeline then stops and raises Fixed, which tells a subclass that the
 * banner has settled.
 */
#include "screens/hud/SubFormNewsPopup.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames run from 0 to 29, so the stopping event sits on kFrames - 1.
constexpr int kFrames = 30;

// Cuts a 30 by 30 cell and shows it at double size, 60 by 60.
Element Viewer(ImgId picture) { return Picture(picture).Source(0, 0, 30, 30).Size(30, 30).Scale(200); }

// The clip leaves a border of 3 pixels inside its parent box: 3 + 207 + 3 = 213 across and 3 + 160
// + 3 = 166 down.
Element Broadcast() {
  return Clip().Offset(3, 3).Size(207, 160).Children({
      Picture(R::Ev::IMG_EVENT_BG00).Offset(-105, -2).Size(206, 93).Scale(200).Alpha(84),
      Viewer(R::Com::IMG_EVENT_CHARAS36).Align(TopRight).Offset(-7, 116).Mirrored(),
      // A mirrored sprite reaches to the left of its corner.
      Sprite(R::Com::SEB_CHARA02).Size(30, 30).Align(TopRight).Offset(21, 118).Scale(200).Mirrored(),
      Box({kWhite}).Offset(2, 45).Size(204, 60).Children({
          Picture(R::Window::IMG_NEWS_POPUP).Size(214, 52).Centered(),
          TypedText(u"ニュース速報", {.speed = 1000})
              .Size(188, 32)
              .Align(TopCenter)
              .OffsetY(14)
              .Color(255, 255, 0)
              .Outline(32, 32, 32)
              .TextAlign(Center),
      }),
      Viewer(R::Com::IMG_EVENT_CHARAS17).Offset(33, 111),
      Viewer(R::Com::IMG_EVENT_CHARAS15).Offset(4, 112),
  });
}

}  // namespace

// The grey cover shifts from 12 to 13 on frame 1 and back on frame 2, while the white flash shows
// on frame 1 alone. Its size has to match the broadcast's box, or the edges would show through.
Layout SubFormNewsPopup::Declare() {
  return Layout()
      .NoOpeningEffect()
      .SoftKeys(SOFT::NONE, SOFT::NEXT)
      .TouchAnywhere()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Named(Fixed).Stop()})
      .Children({
          Window({.picture = R::Ev::IMG_NEWS_BG_00, .stretch = true})
              .Size(236, 182)
              .Touch(Key::ID::SOFT2)
              .TouchOn(Key::STATE::KEYPRESS)
              .TouchMargin(200, 200)
              .FocusIf(true)
              .Children({
                  Box({Rgb(130, 148, 161), Rgb(197, 197, 197), kWhite})
                      .Offset(12, 8)
                      .Size(213, 166)
                      .Children({Broadcast()}),
                  Box({Rgb(89, 89, 89)})
                      .Size(213, 166)
                      .Align(MiddleLeft)
                      .OffsetX(12)
                      .OnlyInKeys()
                      .Keys({
                          KeyFrame(0),
                          KeyFrame(1).Eased().X(13),
                          KeyFrame(2).Eased(),
                          KeyFrame(3, kFrames - 3).Eased().Alpha(0),
                      }),
                  Box({kWhite}).Size(213, 166).Centered().OffsetX(-1).Alpha(160).OnFrames({1}),
              }),
      });
}

}  // namespace merrow
