/*
 * Lays out a popup whose timeline runs from a filling gauge to a finished photo. It stops at once
 * on Gauge, at frame 0, and a derived class then feeds the gauge fields and sets it going again.
 * Flash follows at frame 8, Change at 17 and Fixed at 60, where it stops again.
 */
#include "screens/feed/SubFormSNSPhotoPopup.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;
using namespace feed;

Layout SubFormSNSPhotoPopup::Declare() {
  // The name's key frame and the Change event share kShown, which ties the reveal of the name to
  // that of the photo. Move one without the other and the two drift apart.
  constexpr int kFlash = 8, kShown = 17, kLast = 60, kStillFrame = 11;
  const auto caption = [](Bound<String> text) {
    return Text(text).Size(148, 12).Align(BottomCenter).TextAlign(Center);
  };
  // Frames count from 0, so a last frame of 60 needs a length of 61. The closing caption is tied
  // to that last frame alone, where the timeline rests.
  return Frame()
      .TimeLine(kLast + 1, {MyFrameEvent(kLast).Named(Fixed).Stop(), MyFrameEvent(0).Named(Gauge).Stop(),
                            MyFrameEvent(kShown).Named(Change), MyFrameEvent(kFlash).Named(Flash)})
      .Children({
          Window({.title = &title_, .picture = R::Window::IMG_NINE_SLICE_26, .stretch = true, .titleY = 13})
              .Size(209, 110)
              .Children({
                  Box({kWhite}).Size(206, 61).Offset(1, 25).Children({
                      Part(&parts_SNSPhoto_, {.keptWhenHidden = true})
                          .Size(58, 46)
                          .Centered()
                          .Offset(2, -1)
                          .Keys({KeyFrame(0).Y(-10), KeyFrame(1, 18).Eased()}),
                      caption(&targetName_).OffsetY(-2).Keys({KeyFrame(0, kShown).Hidden()}),
                      Sparkle(kFlash, {0, 1, 2, 3}).Offset(72, -9),
                      ExperienceGauge(&gaugeValue_, &gaugePlus_)
                          .Size(100, 8)
                          .Align(BottomCenter)
                          .OffsetY(-7)
                          .ShownIf(&gaugeVisible_)
                          .Children({
                              Custom([this](const OnDrawData& at) { OnDrawPlus(at); })
                                  .Size(10, 10)
                                  .Align(BottomRight)
                                  .Offset(8, 5),
                          }),
                  }),
                  Cheerer(R::Com::SEB_CHARA_JUMP, kStillFrame, kLast).Offset(16, 103),
                  Cheerer(R::Ev::SEB_GET_CHARA00, kStillFrame, kLast).Align(TopRight).Offset(13, 104),
                  caption(u"写真が投稿されました").OffsetY(-8).OnFrames({kLast}),
              }),
      });
}

}  // namespace merrow
