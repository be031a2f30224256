/*
 * Lays out the announcement of a new reviewer as a show on one timeline, which every moving part
 * follows by frame number. The timeline also raises two named events, Change when the name appears
 * and Fixed on the last frame, for a subclass to answer with sounds and to allow closing.
 */
#include "screens/feed/SubFormNewReviewerPopup.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;
using namespace feed;

Layout SubFormNewReviewerPopup::Declare() {
  // A blended circle moves during frames 1 to 26, and the steady one takes over at 27, so the
  // key's span of kLanded - 1 keeps the two from overlapping. The sparkle starts at 30, the name
  // appears at 32 and the figure at 34. At 75 the speech and the text come in and the cheerers are
  // released from their still frame.
  constexpr int kLanded = 27, kNamed = 32, kAppeared = 34, kLast = 75, kStillFrame = 8;
  // Frames count from 0, so the length has to be 76 for frame 75 to exist. The timeline stops on
  // that frame, which keeps the parts that are shown only there on the screen.
  return Frame()
      .EnterOnly()
      .TimeLine(kLast + 1, {MyFrameEvent(kLast).Named(Fixed).Stop(), MyFrameEvent(kNamed).Named(Change)})
      .Children({
          Window(
              {.title = &title_, .picture = R::Window::IMG_NINE_SLICE_26, .stretch = true, .corner = 40, .titleY = 13})
              .Size(209, 140)
              .Offset(5, -5)
              .Children({
                  Box({kWhite}).Size(206, 75).Centered().OffsetY(-10).Children({
                      FaceCircle().Align(TopCenter).OffsetY(6).Blend().Alpha(0).OnlyInKeys().Keys(
                          {KeyFrame(1, kLanded - 1).Eased().Y(16).Alpha(kOpaque)}),
                      FaceCircle()
                          .Centered()
                          .OffsetY(-2)
                          .Keys({KeyFrame(0, kLanded).Hidden()})
                          .Children({
                              Sprite(R::Chara::SEB_SUBFORM_WALKING_RIGHT)
                                  .Image(&charaImgId_)
                                  .Size(36, 45)
                                  .Scale(125)
                                  .Centered()
                                  .Offset(22, 41)
                                  .StepEvery(2)
                                  .Keys({KeyFrame(0, kAppeared).Hidden()}),
                              Speech(&comment_, {.thaiBottomMargin = 3})
                                  .Offset(19, 6)
                                  .Font(9)
                                  .TextAlign(BottomCenter)
                                  .OnFrames({kLast}),
                          }),
                      Sparkle(30, {0, 1, 3, 4}).Offset(72, 5),
                      Label(&name_).Centered().OffsetY(24).TextAlign(Center).Keys({KeyFrame(0, kNamed).Hidden()}),
                  }),
                  Cheerer(R::Com::SEB_CHARA_JUMP, kStillFrame, kLast).Offset(16, 129),
                  Cheerer(R::Ev::SEB_GET_CHARA00, kStillFrame, kLast).Align(TopRight).Offset(13, 129),
                  Text(&text_)
                      .Size(154, 35)
                      .Align(BottomCenter)
                      .OffsetY(-3)
                      .Font(11)
                      .LineSpace(5)
                      .TextAlign(TopCenter)
                      .OnFrames({kLast}),
              }),
      });
}

}  // namespace merrow
