#include "screens/research/SubFormGetShowSub.h"

#include "R/Ev.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ShowData.h"
#include "park/util/SoundDefine.h"
#include "screens/events/SubFormShowSettingSub.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kMessageHeight = 68;
constexpr int kFrames = 50, kFadeSpan = 20;

}  // namespace

SubFormGetShowSub::SubFormGetShowSub(int showId) : RevealingPopup(kMessageHeight), showData_(Data::Show[showId]) {
  message_ =
      DialogData::Get(DialogData::GetShow, 0, Concat(Data::Chara[showData_.mainCharaId].Name(), "\t", showData_.name));
}

Layout SubFormGetShowSub::Declare() {
  return Layout()
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          ScreenWindow({.title = DialogData::Get(DialogData::TitleGetShow)})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 172)
                      .Align(TopCenter)
                      .OffsetY(34)
                      .Children({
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

void SubFormGetShowSub::FirstUpdate() { apdat_.PlayJingleEx(SoundDefine::Get); }

void SubFormGetShowSub::OnDrawCasts(Graphics& g, int basex, int basey) const {
  constexpr int kStandingStill = -1;
  const int alpha = std::min(kOpaque, std::min(update_, kFadeSpan) * 256 / kFadeSpan);
  SubFormShowSettingSub::DrawCasts(g, kStandingStill, &showData_, /*active=*/true, basex, basey, alpha);
}

}  // namespace merrow
