/*
 * Lays out an event's result window as a tree of elements over a timeline, and holds no game logic
 * of its own. Most of the changing elements are bound to the addresses of protected fields, so a
 * subclass animates the window by writing to those fields and by moving between timeline frames.
 * Three drawing hooks, empty in this class, are called through Custom elements and paint what the
 * tree can't express.
 */
#include "screens/events/SubFormEventResult.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Game.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/research/ResearchElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Both frames show the verdict. Elements given the pair in OnFrames appear there, while the pot
// and the gauge, given it in NotOnFrames, make way. Frames count from 0, so the timeline is
// kFixedFrame + 1 = 23 long.
constexpr int kVerdictFrame = 21, kFixedFrame = 22;

}  // namespace

// Playback rests on frame 0 while the score counts up, because that event stops it. Playing from
// HappyBonusStart runs frames 1 to 20 and halts there, so the verdict on frame 21 needs a jump of
// its own.
Layout SubFormEventResult::Declare() {
  return Layout()
      .TouchAnywhere()
      .EnterOnly()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TimeLine(kFixedFrame + 1,
                {
                    MyFrameEvent(0).Named(Gauge).Stop(),
                    MyFrameEvent(1).Named(HappyBonusStart),
                    MyFrameEvent(20).Named(HappyBonusEnd).Stop(),
                    MyFrameEvent(kVerdictFrame).Named(Popularity).Stop(),
                    MyFrameEvent(kFixedFrame).Named(Fixed).Stop(),
                })
      .Children({
          TitledWindow().Children({
              PopupPanel().Height(174).Children({
                  Scene(),
                  Counters(),
                  Picture(R::Uisozai::IMG_GET_EVENT_BACK)
                      .Size(120, 40)
                      .Align(TopCenter)
                      .OffsetY(-5)
                      .OnFrames({kVerdictFrame, kFixedFrame})
                      .Children({
                          Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(3).Blink(),
                      }),
                  Comment(),
                  NextMark(2),
                  GaugeBar(R::Gauge::IMG_GAUGE_PROGRESS, &gaugeValue_, {.margin = 1})
                      .Size(120, 9)
                      .Align(BottomCenter)
                      .OffsetY(-33)
                      .NotOnFrames({kVerdictFrame, kFixedFrame})
                      .Children({
                          Number(R::Num::SEB_NUM_10X12, &num_).Align(BottomCenter).OffsetY(-14).TextAlign(BottomCenter),
                      }),
                  Rating(),
              }),
              HappyBanner(),
          }),
      });
}

// The pot and the jumping character use opposite frame lists and so never share the scene. The
// speech is a child of the character: it needs the verdict frames and also nextVisible_. The
// emotions are drawn from an origin inside the pot, so moving the pot moves them too.
Element SubFormEventResult::Scene() {
  return Picture(Pack::EV, &bgImgId_)
      .Size(kSceneWidth, kSceneHeight)
      .Align(TopCenter)
      .OffsetY(14)
      .Clips()
      .Children({
          Sprite(R::Game::SEB_POT_00)
              .Image(&potImgId_)
              .Size(64, 64)
              .Offset(-2, 34)
              .NotOnFrames({kVerdictFrame, kFixedFrame})
              .Children({
                  Custom([this](const OnDrawData& at) { OnDrawEmotions(at.g, at.x, at.y); })
                      .Size(16, 16)
                      .Centered()
                      .Offset(6, -12),
              }),
          Sprite(R::Com::SEB_CHARA_JUMP)
              .Frame(&charaFrame_)
              .Size(30, 28)
              .Align(BottomCenter)
              .Offset(15, 21)
              .OnFrames({kVerdictFrame, kFixedFrame})
              .Children({
                  Speech(u"イベントは終了しました").OffsetY(-29).Font(9).TextAlign(BottomCenter).ShownIf(&nextVisible_),
              }),
      });
}

// Each point type gets a panel and an icon, 45 pixels after the last: type 2 has x = 90 and its
// panel at 112. The icon's frame is the type itself, so the sheet must keep the order of points_.
Element SubFormEventResult::Counters() {
  List<Element> parts;
  for (int type = 0; type < std::ssize(points_); ++type) {
    const int x = kCounterPitch * type;
    parts.Add(NineSlice(R::Window::IMG_NINE_SLICE_24)
                  .Size(33, 15)
                  .Offset(x + 22, 3)
                  .Children({
                      Number(R::Num::SEB_NUM_8X10, &points_[type]).Offset(13, 8).TextAlign(MiddleLeft),
                  }));
    // The icon reaches from x + 12 to x + 29 and so overlaps the first seven pixels of its panel.
    parts.Add(Picture(R::Uisozai::IMG_POINT_ICON_BG)
                  .Size(17, 17)
                  .Align(MiddleLeft)
                  .OffsetX(x + 12)
                  .Children({
                      Sprite(R::Icon::SEB_ICO16X16_POINT).Frame(type).Size(16, 16).Centered(),
                  }));
  }
  // One hook serves all the counters, hence its place after the loop. An override has to step
  // sideways by kCounterPitch itself.
  parts.Add(Custom([this](const OnDrawData& at) { OnDrawEffects(at.g, at.x, at.y); }).Offset(23, -12));
  return Box({kWhite}).Alpha(162).Size(kSceneWidth, 22).Centered().OffsetY(-51).Children(parts);
}

// The text keeps its full height inside a clip as high as messageHeight_. Raising that from 0 to
// kCommentHeight uncovers the comment from the top without moving its lines.
Element SubFormEventResult::Comment() {
  constexpr int kWidth = 160;
  return Ring(Rgb(163, 163, 163))
      .Size(kWidth, kCommentHeight)
      .Align(BottomCenter)
      .OffsetY(-8)
      .Children({
          Clip()
              .Width(kWidth)
              .Height(&messageHeight_)
              .Children({Text(&message_).Size(kWidth, kCommentHeight).Font(11).LineSpace(5)}),
          Text(u"全体人気")
              .Size(55, 10)
              .Align(BottomCenter)
              .OffsetX(-48)
              .Font(10)
              .TextAlign(Center)
              .OnFrames({kVerdictFrame, kFixedFrame})
              .Children({
                  // The sheet's "m" is a plus sign.
                  Number(R::Num::SEB_NUM_10X10, [this] { return Concat("m", popularity_); }, {.padding = -2})
                      .Align(MiddleRight)
                      .TextAlign(MiddleLeft),
              }),
      });
}

// The letter has a clip of its own, so a negative rankY_ cuts off what rises above it: at -20 only
// about the lowest 8 of its 32 pixels show. The badge stands outside that clip, which would
// otherwise hide it.
Element SubFormEventResult::Rating() {
  // The record badge stands above the letter's window with two pixels between, clear of the letter as it lands.
  constexpr int kBadgeX = 57, kBadgeY = -17;
  return Group()
      .Size(77, 25)
      .Align(BottomLeft)
      .Offset(116, -5)
      .Children({
          Clip().Size(40, 25).Offset(36, -1).Children({
              Sprite(R::Moji::SEB_RANK_2X).Frame(&rankFrame_).Size(32, 32).Centered().OffsetX(1).OffsetY(&rankY_),
          }),
          Label(u"評価").Centered().Offset(-13, 2).Font(10).Color(32, 32, 32).TextAlign(Center),
          Sprite(R::Com::SEB_NEW_RECORD).Offset(kBadgeX, kBadgeY).ShownIf(&newRecordVisible_).Blink(),
      });
}

// The keys begin at frame 1, that of HappyBonusStart, with the banner 37 pixels low and fully
// transparent. It appears by playing the timeline from there, not through a flag. In both texts
// <0> gives way to the bound number, so a bonus of 12 reads +12.
Element SubFormEventResult::HappyBanner() {
  return Gradient(Rgb(25, 139, 0), Rgb(45, 214, 124))
      .Size(207, 89)
      .Centered()
      .OffsetY(-18)
      .OnlyInKeys()
      .Keys({KeyFrame(1).Y(37).Alpha(0), KeyFrame(2, 19).Eased()})
      .PassAlpha()
      .Children({
          Picture(R::Window::IMG_HAPPY_WINDOW).Size(207, 89).Blend(),
          Box({kWhite})
              .Size(91, 14)
              .Align(BottomCenter)
              .OffsetY(-5)
              .Children({
                  Text(u"ボーナス +<0>", &happyBonus_).Size(99, 13).Align(BottomCenter).TextAlign(Center),
              }),
          Text(u"ハッピーになったゲスト\n<0>人", &happyNum_)
              .Size(192, 32)
              .Align(TopCenter)
              .Font(11)
              .LineSpace(3)
              .White()
              .TextAlign(Center),
          Custom([this](const OnDrawData& at) { OnDrawHappyCharas(at.g, at.x, at.y); })
              .Size(36, 45)
              .Align(TopCenter)
              .Offset(18, 60)
              .Blend(),
          Sprite(R::Effect::SEB_SNS_EFFECT).Offset(74, 17).StepEvery(3),
      });
}

}  // namespace merrow
