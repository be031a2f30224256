/*
 * Declares the stage on which a new cast member appears, driven by a timeline of 46 frames. The
 * first spotlight comes on at frame 15, the figure and the second light at 30, and the speech at
 * 45. A subclass sets the image and the speech, jumps to Start and is told through Fixed that the
 * end is reached.
 */
#include "screens/staff/SubFormNewCast.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "park/state/AppData.h"
#include "screens/research/ResearchElements.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames of the timeline.
constexpr int kSpotlightOn = 15, kRevealed = 30, kSpeaks = 45;

}  // namespace

Layout SubFormNewCast::Declare() {
  title_ = u"イベント";
  // Frames count from 0, so the length is kSpeaks + 1 to hold the Fixed event on frame 45, where
  // the timeline stops.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TouchAnywhere()
      .EnterOnly()
      .TimeLine(kSpeaks + 1, {MyFrameEvent(0).Named(Start), MyFrameEvent(kSpeaks).Named(Fixed).Stop()})
      .Children({
          TitledWindow().Children({
              PopupPanel().Children({
                  Clip().Size(205, 92).Align(TopCenter).OffsetY(6).Children({Scene()}),
                  NextMark(4),
                  UnrolledMessage(101, 61, /*lineSpace=*/6),
              }),
          }),
      });
}

Element SubFormNewCast::Scene() {
  // The figure and the hand picture share this key, so both leave the dark on the same frame;
  // separate spans could show one without the other.
  const KeyFrame inShadow = KeyFrame(0, kRevealed).Alpha(0).Frame(0);
  return Picture(R::Ev::IMG_EVENT_BG01)
      .Size(kSceneWidth, kSceneHeight)
      .Unscaled()
      .Centered()
      .OffsetX(-1)
      .Keys({KeyFrame(0, kRevealed).Alpha(198)})
      .Children({
          Picture(R::Ev::IMG_SPOTLIGHT0)
              .Size(150, 132)
              .Align(TopCenter)
              .OffsetY(-18)
              .Keys({KeyFrame(0, kSpotlightOn).Hidden()}),
          Picture(R::Ev::IMG_MASCOT_SPOTLIGHT).Size(96, 132).Offset(55, -18).Keys({KeyFrame(0, kRevealed).Hidden()}),
          staff::Figure(figureImgId_)
              .Offset(103, 85)
              .Scale(200)
              .Mirrored()
              .StepEvery()
              .Darken()
              .Keys({inShadow})
              .Children({
                  Picture(R::Chara::IMG_KITAKU_HAND).Size(72, 90).Offset(-39, -91).Keys({inShadow}),
                  Speech(speech_).OffsetY(-42).Font(9).Color(12, 69, 251).TextAlign(BottomCenter).OnFrames({kSpeaks}),
              }),
      });
}

}  // namespace merrow
