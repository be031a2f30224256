/*
 * Lays out a pop-up with a banner picture, a message below it and an arrow. The backdrop in the
 * banner rises and fades in by key frames, while the cast on it is left to OnDrawCasts, which a
 * derived class overrides. The text is bound by the address of message_, which the derived class
 * fills.
 */
#include "screens/research/SubFormGetShow.h"

#include "R/Ev.h"
#include "R/Window.h"
#include "park/tables/DialogData.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames count from 0, so the stop event sits on frame 49, the last of the 50.
constexpr int kFrames = 50;

}  // namespace

Layout SubFormGetShow::Declare() {
  return Layout()
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          ScreenWindow({.title = DialogData::Get(DialogData::TitleGetShow)})
              .Children({
                  PopupPanel().Children({
                      Picture(R::Ev::IMG_EVENT_BG06)
                          .Source(0, 0, 218, 96)
                          .Size(206, 93)
                          .Align(TopCenter)
                          .OffsetY(6)
                          .Clips()
                          .Children({
                              Sprite(R::Window::SEB_GETSHOW_BG)
                                  .Size(206, 39)
                                  .OffsetY(25)
                                  .StepEvery(15)
                                  .Keys({KeyFrame(0).Y(31).Alpha(0).Frame(0), KeyFrame(1, kFadeSpan).Eased()})
                                  .Clips()
                                  .Children({
                                      Custom([this](const OnDrawData& at) {
                                        // A virtual call, because the base version draws nothing.
                                        // The lambda holds this, so the layout must not outlive
                                        // the form.
                                        OnDrawCasts(at.g, at.x, at.y);
                                      }).OffsetY(15),
                                  }),
                          }),
                      Revealed(Text(&message_).Size(206, kMessageHeight).LineSpace(5).TextAlign(TopCenter))
                          .OffsetY(101),
                      NextArrow(),
                  }),
              }),
      });
}

}  // namespace merrow
