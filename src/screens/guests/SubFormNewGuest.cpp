/*
 * Lays out a door, a guest and a flash of light on one timeline of 40 frames, with a sound on
 * frame 7 and the end on frame 39. The keys alone tie the parts together, so moving one means
 * checking the others.
 */
#include "screens/guests/SubFormNewGuest.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormNewGuest::Declare() {
  // Keys give a start and a length, and some lengths are written out to fill the 40 frames: 23 +
  // 17 for the open door, 10 + 30 for the turning burst. A new count here has to be carried over
  // to them.
  constexpr int kFrames = 40;
  // The flash covers the door's first move: it rises over frames 6 to 8, the door's first key is
  // on 8, and the fade runs 15 frames from 9, up to the last door picture on 23.
  return Layout()
      .TimeLine(kFrames, {MyFrameEvent(7).Sound(SoundDefine::NewGuest), MyFrameEvent(kFrames - 1).End()})
      .Children({
          Window({.picture = R::Window::IMG_WINDOW_SAVE})
              .Size(214, 85)
              .Children({
                  Picture(R::Ev::IMG_EV_HIKARI0)
                      .Size(90, 90)
                      .Centered()
                      .Blend()
                      .Keys({
                          KeyFrame(0).Alpha(0).Scale(50).Rotation(0),
                          KeyFrame(1, 9).Eased().Alpha(kOpaque).Scale(100).Rotation(0),
                          KeyFrame(10, 30).Eased().Rotation(360),
                      }),

                  Sprite(R::Icon::SEB_ICO32X24_DOOR_ANIM)
                      .Scale(300)
                      .Offset(56, 4)
                      .Keys({
                          KeyFrame(8, 5).Frame(1),
                          KeyFrame(13, 5).Frame(2),
                          KeyFrame(18, 5).Frame(3),
                          KeyFrame(23, 17).Frame(4),
                      }),
                  // The doorway is filled with light, so the guest steps in front of it once the door is open.
                  Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                      .Scale(200)
                      .Offset(106, 75)
                      .StepEvery()
                      .Alpha(0)
                      .Darken()
                      .OnlyInKeys()
                      .Keys({KeyFrame(18, kFrames)}),
                  Box({kWhite}).Size(214, 85).OnlyInKeys().Keys({
                      KeyFrame(6).Alpha(54),
                      KeyFrame(7).Alpha(111),
                      KeyFrame(8).Alpha(131),
                      KeyFrame(9, 15).Eased().Alpha(0),
                  }),
              }),
      });
}

}  // namespace merrow
