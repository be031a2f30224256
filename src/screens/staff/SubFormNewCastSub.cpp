#include "screens/staff/SubFormNewCastSub.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kMessageHeight = 64;
// Frames of the timeline.
constexpr int kSpotlightOn = 15, kRevealed = 30, kSpeaks = 45;

}  // namespace

SubFormNewCastSub::SubFormNewCastSub(int charaId)
    : charaData_(Data::Chara[charaId]),
      wait_([this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Get) {}

Layout SubFormNewCastSub::Declare() {
  title_ = u"イベント";
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TouchAnywhere()
      .EnterOnly()
      .TimeLine(kSpeaks + 1, {MyFrameEvent(0).Named(Start), MyFrameEvent(kSpeaks).Named(Fixed).Stop()})
      .Children({
          TitledWindow().Children({
              Panel().Children({
                  Clip().Size(205, 92).Align(TopCenter).OffsetY(6).Children({Scene()}),
                  NextMark(4),
                  UnrolledMessage(101, 61, /*lineSpace=*/6),
              }),
          }),
      });
}

Element SubFormNewCastSub::Scene() {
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
          staff::Figure(charaData_.imgId)
              .Offset(103, 85)
              .Scale(200)
              .Mirrored()
              .StepEvery()
              .Darken()
              .Keys({inShadow})
              .Children({
                  Picture(R::Chara::IMG_KITAKU_HAND).Size(72, 90).Offset(-39, -91).Keys({inShadow}),
                  Speech(charaData_.explain)
                      .OffsetY(-42)
                      .Font(9)
                      .Color(12, 69, 251)
                      .TextAlign(BottomCenter)
                      .OnFrames({kSpeaks}),
              }),
      });
}

void SubFormNewCastSub::FirstUpdate() {
  apdat_.PlayJingleEx(Jingle::Fanfare1);
  GotoTimeLineFrame(Start);
  wait_.Start();
  const bool isCast = charaData_.category == CharaCategory::Staff;
  message_ = DialogData::Get(DialogData::NewCastText, isCast ? 1 : 0, charaData_.Name());
}

void SubFormNewCastSub::Advance() {
  wait_.Update();
  if (frameCnt_ >= FIXED_SPAN) nextVisible_ = true;
  frameCnt_ += 2;
}

void SubFormNewCastSub::OnTimeLineEvent(int eventId) { nextVisible_ |= eventId == Fixed; }

bool SubFormNewCastSub::OnTouch(Key::ID key) {
  if (!nextVisible_ || (key != Key::ID::_0 && key != Key::ID::BACK)) return false;
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
