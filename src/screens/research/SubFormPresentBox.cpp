/*
 * Declares a scene of thirty frames in which a turning light grows behind a present that drops
 * into place and then runs through its pictures. The event on the last frame ends the scene.
 */
#include "screens/research/SubFormPresentBox.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormPresentBox::Declare() {
  // Frames count from 0, so the last is 29. Each key gives a start and a length, and both tracks
  // fill the span: 10 + 20 and 23 + 7 each make 30.
  constexpr int kFrames = 30;
  return Layout()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).End()})
      .Children({
          Window({.picture = R::Window::IMG_NINE_SLICE_18A, .stretch = true})
              .Size(188, 56)
              .Children({
                  Picture(R::Ev::IMG_EV_HIKARI0)
                      .Size(90, 90)
                      .Centered()
                      .Blend()
                      .Keys({KeyFrame(0).Scale(50).Alpha(0), KeyFrame(1, 9).Eased(),
                             KeyFrame(10, 20).Eased().Rotation(360)}),
                  Sprite(R::Icon::SEB_ICO16X16_WISH_REWARD_ANIM)
                      .Size(16, 16)
                      .Scale(300)
                      .Centered()
                      .Offset(-3, -2)
                      .Keys({KeyFrame(0).Y(-13), KeyFrame(1, 7).Eased(), KeyFrame(8, 5).Frame(1),
                             KeyFrame(13, 5).Frame(2), KeyFrame(18, 5).Frame(3), KeyFrame(23, 7).Frame(4)}),
              }),
      });
}

}  // namespace merrow
