/*
 * Lays out the reward window: an icon in a frame, the figures around it, the unrolled message and
 * the mark for going on. A derived class chooses what shows through icon_ and the two visibility
 * flags, which are read by address or callback and so may be set after Declare. An 80-frame
 * timeline moves the figures and the sparkle, and ends in the event Fixed.
 */
#include "screens/research/SubFormGetReward.h"

#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/research/ResearchElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormGetReward::Declare() {
  // Fixed sits on frame 79, the last one counting from 0, and stops the timeline there. Derived
  // classes also jump to it by name, so it must stay on the final pose.
  constexpr int kFrames = 80;
  return Layout()
      .TouchAnywhere()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Named(Fixed).Stop()})
      .Children({
          TitledWindow().Children({
              PopupPanel().Children({
                  ScenePicture(R::Ev::IMG_EVENT_BG00)
                      .Children({
                          FramedIcon(),
                          Sprite(R::Ev::SEB_RANKUP_CHARA00)
                              .Offset(14, 52)
                              .Scale(110)
                              .StepEvery(6)
                              .HiddenIf(&charaVisible_),
                          Visitor().ShownIf(&charaVisible_),
                          Sprite(R::Com::SEB_EVENT_CHARAS)
                              .Image(&charaImgId_)
                              .Offset(169, 84)
                              .Scale(110)
                              .Mirrored()
                              .ShownIf(&eventCharaVisible_),
                      }),
                  UnrolledMessage(103, kMessageHeight, /*lineSpace=*/4),
                  NextMark(3),
              }),
          }),
      });
}

// At most one of the three reward pictures shows, the one whose type equals icon_; with NONE the
// frame stays empty. The effect over them has keys only from frame 31, three of 7 frames each, so
// it runs up to frame 52 and is absent otherwise.
Element SubFormGetReward::FramedIcon() {
  const auto is = [this](RewardType type) { return [this, type] { return icon_ == type; }; };
  return Picture(R::Window::IMG_EVENT_BACK_WINDOW)
      .Size(71, 71)
      .Centered()
      .Children({
          Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Scale(150).Centered().ShownIf(is(RewardType::Money)),
          Sprite(R::Charapart::SEB_GOODS_ICON)
              .Image(&goodsImgId_)
              .Offset(36, 34)
              .Scale(150)
              .ShownIf(is(RewardType::Goods)),
          Sprite(R::Icon::SEB_ICO16X16_POINT)
              .Frame(&pointFrame_)
              .Size(16, 16)
              .Scale(150)
              .Centered()
              .ShownIf(is(RewardType::Point)),
          Sprite(R::Effect::SEB_DROPITEM00)
              .Size(44, 44)
              .Centered()
              .OnlyInKeys()
              .Keys({KeyFrame(31, 7).Frame(0), KeyFrame(38, 7).Frame(1), KeyFrame(45, 7).Frame(2)}),
      });
}

// Drawn in two strips, so that the feet stay put while the body bobs.
Element SubFormGetReward::Visitor() {
  // Both strips draw this same figure and must agree on its x: 146 + 26 and 141 + 31 both give
  // 172. Moving one strip or its figure alone would split the body from the feet.
  const auto figure = [this] { return Sprite(R::Chara::SEB_TAKE_GOODS_DOWN).Image(&charaImgId_).Scale(150); };
  return Group().Children({
      Clip().Offset(146, 81).Size(53, 9).Children({figure().Offset(26, 3)}),
      Clip()
          .Offset(141, 15)
          .Size(64, 67)
          .Keys({KeyFrame(3, 8).Y(13), KeyFrame(19, 8).Y(13)})
          .Children({figure().Offset(31, 70)}),
  });
}

}  // namespace merrow
