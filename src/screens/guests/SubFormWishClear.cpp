/*
 * Declares a still banner that lasts 21 frames and ends by itself on the last, frame 20.
 */
#include "screens/guests/SubFormWishClear.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormWishClear::Declare() {
  constexpr int kFrames = 21;
  // The clip is larger than the window, so the two figures may rise 17 above it and stand out 5 to
  // the left and 3 to the right. It ends at 63 - 17 = 46, cutting them off 2 above the window's
  // lower edge.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).End()})
      .Children({
          Window({.picture = R::Window::IMG_NINE_SLICE_13B, .stretch = true})
              .Size(204, 48)
              .Children({
                  Clip().Size(212, 63).Offset(-5, -17).Children({
                      Sprite(R::Ev::SEB_MASCOT_CHARA00).Frame(1).Scale(200).Offset(6, 20),
                      Picture(R::Com::IMG_EVENT_CHARAS6).Size(60, 60).Offset(160, 10).Mirrored(),
                  }),
                  Picture(R::Ev::IMG_EV_HIKARI0).Size(72, 72).Offset(66, -13),
                  Label(u"要望を達成!").Offset(105, 23).White().Outline(32, 32, 32).TextAlign(Center),
              }),
      });
}

}  // namespace merrow
