/*
 * Sets a reviewer, a speech balloon and a message into an event window, and runs them on one
 * timeline. The derived class fills the message, the balloon text and the figure's image id, and
 * draws the companions through OnDrawOthers. Both soft keys start empty and the whole screen acts
 * as a single key.
 */
#include "screens/feed/SubFormReviewerComplete.h"

#include "R/Ev.h"
#include "R/Window.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;

Layout SubFormReviewerComplete::Declare() {
  // Frames count from 0, so a last frame of 59 needs a timeline of 60, and it stops there. The
  // Speaks event and the balloon's hidden stretch both follow kSpeaks, so changing it keeps sound
  // and balloon together.
  constexpr int kSpeaks = 30, kLast = 59;
  // The picture has to clip its children: the companions' box starts at row (93 - 45) / 2 + 49 =
  // 73 and reaches 118, past the picture's 93.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TouchAnywhere(kScreenKey)
      .TimeLine(kLast + 1, {MyFrameEvent(kLast).Named(Fixed).Stop(), MyFrameEvent(kSpeaks).Named(Speaks)})
      .Children({
          Window({.title = u"イベント"})
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .Offset(1, 2)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 172)
                      .Align(TopCenter)
                      .Offset(-1, 36)
                      .Children({
                          Revealed(Text(&message_).Size(206, 61).OffsetY(3).LineSpace(6)).OffsetY(101),
                          NextArrow().Offset(-4, -4),
                          Picture(R::Ev::IMG_EVENT_BG01)
                              .Size(206, 93)
                              .Align(TopCenter)
                              .OffsetY(5)
                              .Clips()
                              .Children({
                                  Picture(R::Ev::IMG_MASCOT_SPOTLIGHT).Size(64, 88).Offset(71, 8),
                                  Custom([this](const OnDrawData& at) { OnDrawOthers(at); })
                                      .Size(36, 45)
                                      .Centered()
                                      .Offset(-7, 49),
                                  feed::Figure(&charaImgId_)
                                      .Centered()
                                      .Offset(16, 56)
                                      .Children({
                                          Speech(&fukiText_)
                                              .OffsetY(-30)
                                              .Font(9)
                                              .TextAlign(BottomCenter)
                                              .Keys({KeyFrame(0, kSpeaks + 1).Hidden()}),
                                      }),
                              }),
                      }),
              }),
      });
}

}  // namespace merrow
