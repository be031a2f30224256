/*
 * Declares the negotiation as one timeline that halts at each step, with two stages drawn over the
 * same part of the window. Flags, texts and widths are bound by pointer or lambda, so a derived
 * class drives the picture by changing the protected fields and moving the timeline on. The
 * close-up serves the frames before the result and the wide stage the rest, and both show the same
 * gauge, reply and heart fields, so nothing is lost at the change.
 */
#include "screens/mascots/SubFormMascotHaggle.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Fukidashi.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "park/tables/AppealData.h"
#include "park/util/Define.h"
#include "screens/build/Prices.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

using namespace layout;

namespace {

// The verdict's remark stands between the result and the two endings, which are jumped to; play never reaches it.
constexpr int kResultFrame = 24, kVerdictRemarkFrame = 25, kLoseFrame = 26, kWinFrame = 34, kEndingFrames = 8;
// An index into the offers, counted from 0, so the second row is selected at first.
constexpr int kStandardOffer = 1;

// The picture holds two strips of 25 pixels, one below the other: the gauge's background at 0 and
// its filling at 25. The width of 88 must agree with kGaugeWidth, which caps the filling.
Element GaugeStrip(int sourceY) { return Picture(R::Gauge::IMG_GAUGE_FAVOUR).Source(0, sourceY, -1, 25).Size(88, 25); }

// Shared by both stages, which differ only in scale, place and darkening.
Element TalkingAssistant() { return Sprite(R::Ev::SEB_MASCOT_CHARA00).Size(30, 30).StepEvery(3); }

// Exists only during its own ending, the eight frames from `firstFrame`: 26 to 33 for the sad one
// and 34 to 41 for the jumping one. The flag is read through the pointer while the form runs, so
// it must live as long as the element.
Element ReactingAssistant(SebId sheet, int x, int firstFrame, const bool* isTalking) {
  return Sprite(sheet)
      .Size(30, 30)
      .Align(BottomLeft)
      .Offset(x, 22)
      .StepEvery(2)
      .OnlyInKeys()
      .Keys({KeyFrame(firstFrame, kEndingFrames)})
      .HiddenIf(isTalking);
}

// The 10 taken from `x` applies to both headings alike, so -24 and -52 still stand 28 apart. That
// is also the distance between the two icon columns of the appeals, at 180 and 152, and a column
// that moves needs its heading moved with it.
Element Heading(String text, int x) {
  return Label(std::move(text))
      .Size(26, 10)
      .FitWidth()
      .Align(MiddleRight)
      .Offset(x - 10, 20)
      .Font(10)
      .Outline(255, 255, 255)
      .TextAlign(TopCenter);
}

}  // namespace

// The message, the offers and the appeals occupy the same area under the stage, so the visibility
// flags must let only one of them through at a time. The message is clipped to messageHeight_, and
// raising that from 0 to kMessageHeight unrolls the text from the top.
Layout SubFormMascotHaggle::Declare() {
  // The timeline has 34 + 8 = 42 frames, 0 to 41. Frames 17 to 25 each stop, so every step waits
  // to be played on. Lose and Win do not stop: each runs through its eight frames to its own end
  // event, at 33 or 41. The stop at 33 keeps a lost ending from running into the won one, so those
  // two literals have to move with kLoseFrame, kWinFrame and kEndingFrames.
  return Layout()
      .SoftKeys(SOFT::SYURYOU, SOFT::NONE)
      .TimeLine(kWinFrame + kEndingFrames,
                {
                    MyFrameEvent(17).Named(Wait1).Stop(),
                    MyFrameEvent(18).Named(Question2).Stop(),
                    MyFrameEvent(19).Named(Fukidashi2).Stop(),
                    MyFrameEvent(20).Named(Wait3).Stop(),
                    MyFrameEvent(21).Named(Question1).Stop(),
                    MyFrameEvent(22).Named(Fukidashi1).Stop(),
                    MyFrameEvent(23).Named(Wait2).Stop(),
                    MyFrameEvent(kResultFrame).Named(Result).Stop(),
                    MyFrameEvent(kVerdictRemarkFrame).Named(Fukidashi3).Stop(),
                    MyFrameEvent(kLoseFrame).Named(Lose),
                    MyFrameEvent(33).Named(EndLose).Stop(),
                    MyFrameEvent(kWinFrame).Named(Win),
                    MyFrameEvent(41).Named(EndWin).Stop(),
                })
      .Children({
          ScreenWindow({.title = u"交渉"})
              .Touch(kWindowKey)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 170)
                      .Align(TopCenter)
                      .OffsetY(27)
                      .Children({
                          WideStage().Align(TopCenter).OffsetY(2).HiddenIf([this] { return IsCloseUp(); }),
                          Clip()
                              .Width(206)
                              .Height(&messageHeight_)
                              .Align(TopCenter)
                              .OffsetY(111)
                              .ShownIf(&messageVisible_)
                              .Children({
                                  Text(&message_).Size(200, kMessageHeight).Align(TopCenter).LineSpace(6),
                              }),
                          Offers().Align(TopCenter).Offset(-2, 112).ShownIf(&q1Visible_),
                          Appeals().Align(TopCenter).Offset(-2, 116).ShownIf(&q2Visible_),
                      }),
                  Guide().Align(TopCenter).OffsetY(198).ShownIf([this] { return q1Visible_ || q2Visible_; }),
                  CloseUpStage().Offset(18, 28).Keys({KeyFrame(0).Y(27)}).ShownIf([this] { return IsCloseUp(); }),
                  Heading(u"相性", -24).ShownIf(&q2Visible_),
                  Heading(u"効果", -52).ShownIf(&q2Visible_),
              }),
      });
}

// Frame 23, the last wait, is still a close-up and frame 24 is not. Both endings lie after the
// result, so jumping to either keeps the wide stage.
bool SubFormMascotHaggle::IsCloseUp() const { return currentTimeLineFrameId_ < kResultFrame; }

// The mascot is listed before the curtain and so lies behind it until an ending lifts it. In a
// lost ending the mascot is hidden from frame 26, one frame before the curtain starts to move, so
// it is never seen leaving. In a won one it stays and is uncovered from frame 35. The brightness
// is bound to the whole stage, so the suspense dims everything on it together.
Element SubFormMascotHaggle::WideStage() {
  // A frame of the sprite sheet, not of the timeline, where 22 is the reply to the offer.
  constexpr int kWatchingFrame = 22;
  return Picture(R::Ev::IMG_MASCOT_EV_BG2)
      .Size(204, 110)
      .Clips()
      .Alpha(&stageBright_)
      .PassAlpha()
      .Children({
          MascotFigure(&mascotImgId_)
              .Align(BottomRight)
              .Offset(-64, 21)
              .Mirrored()
              .Darken()
              .StepEvery()
              .Keys({KeyFrame(kLoseFrame, kEndingFrames).Hidden(), KeyFrame(kWinFrame, kEndingFrames).At(-63, 20)})
              .Children({
                  Heart().Centered().Offset(-5, -1),
                  Reply().Align(BottomCenter).Offset(-22, -72),
                  Speech(u"よろしくね").OffsetY(-23),
              }),
          Clip().Size(206, 110).Align(TopCenter).Children({
              // The curtain, which lifts on the mascot or on an empty room.
              Picture(R::Ev::IMG_MASCOT_EV_BG3)
                  .Size(204, 98)
                  .Align(BottomCenter)
                  .OffsetY(-9)
                  .Keys({
                      KeyFrame(kLoseFrame + 1, kEndingFrames - 1).Eased().Y(-102),
                      KeyFrame(kWinFrame + 1, kEndingFrames - 1).Eased().Y(-103),
                  }),
              Sprite(R::Com::SEB_CHARA02)
                  .Frame(kWatchingFrame)
                  .Size(30, 30)
                  .Align(BottomLeft)
                  .Offset(-3, -6)
                  .Darken()
                  .OnFrames({kResultFrame})
                  .HiddenIf(&evAnimeVisible_),
              ReactingAssistant(R::Com::SEB_CHARA_SAD, 12, kLoseFrame, &evAnimeVisible_),
              ReactingAssistant(R::Com::SEB_CHARA_JUMP, 13, kWinFrame, &evAnimeVisible_),
              FavourGauge().Align(TopCenter).OffsetY(10),
              TalkingAssistant().Offset(-3, 74).Darken().ShownIf(&evAnimeVisible_),
          }),
      });
}

// Shows the same figures as the wide stage at twice the size. The dark box comes near the end of
// the list to cover what is before it; it is full at frame 0 and fades out from frame 1, which
// opens the scene from darkness. The reply follows the box and is not covered. The talking and the
// still assistant exclude each other through evAnimeVisible_.
Element SubFormMascotHaggle::CloseUpStage() {
  return Picture(R::Ev::IMG_MASCOT_EV_BG0)
      .Size(204, 110)
      .Children({
          MascotFigure(&mascotImgId_).Scale(200).Align(BottomRight).Offset(15, 76).Mirrored().Darken().StepEvery(),
          Heart().Scale(200).Centered().Offset(70, 90),
          Picture(R::Ev::IMG_MASCOT_EV_BG1).Size(180, 30).OffsetY(77),
          Clip()
              .Size(204, 95)
              .Align(BottomCenter)
              .OffsetY(-4)
              .Children({
                  TalkingAssistant().Scale(200).Offset(-5, 41).ShownIf(&evAnimeVisible_),
                  Sprite(R::Com::SEB_CHARA02)
                      .Size(30, 30)
                      .Scale(200)
                      .Align(BottomLeft)
                      .Offset(-5, 7)
                      .HiddenIf(&evAnimeVisible_),
              }),
          FavourGauge().Align(TopCenter).Offset(57, 4),
          Box({Rgb(32, 32, 32)}).Size(204, 110).OnlyInKeys().Keys({KeyFrame(0), KeyFrame(1, 11).Eased().Alpha(0)}),
          Reply().Align(BottomCenter).Offset(42, -62),
      });
}

// The filled strip lies over the empty one and is cut off at gaugeWidth_, so widening the clip
// makes the gauge rise without stretching the picture. The bonus tag hangs above it and moves with
// bonusX_, which is its left edge; whoever sets that has to allow for half of kBonusWidth to
// centre the tag.
Element SubFormMascotHaggle::FavourGauge() {
  return GaugeStrip(0).Children({
      Clip().Width(&gaugeWidth_).Height(25).Children({GaugeStrip(25)}),
      Picture(R::Fukidashi::IMG_REMARK)
          .Size(kBonusWidth, 21)
          .OffsetX(&bonusX_)
          .OffsetY(-10)
          .ShownIf(&bonusVisible_)
          .Children({
              MascotBonusMark().Offset(8, 3),
              MascotBonusNumber(&bonusValue_).Offset(54, 3),
          }),
  });
}

// The mascot's short remark in a bubble, apart from the longer message under the stage.
Element SubFormMascotHaggle::Reply() {
  return Picture(R::Fukidashi::IMG_REMARK)
      .Size(60, 17)
      .ShownIf(&fukidashiVisible_)
      .Children({
          Text(&fukidashiText_).Size(56, 10).Centered().OffsetY(-1).Font(10).TextAlign(Center),
      });
}

// Has the same 36 by 45 size as the mascot's figure, so one scale fits both on either stage.
Element SubFormMascotHaggle::Heart() {
  return Sprite(R::Effect::SEB_MASCOT_HEART).Size(36, 45).StepEvery().ShownIf(&heartVisible_);
}

// The row number indexes the amounts, the captions and the frames of the money sprite alike, so
// all of these must keep the same order.
Element SubFormMascotHaggle::Offers() {
  // These rows keep the ids from 0, which is how a selection is told from an appeal: the count has
  // to stay below Q2_BASEID.
  return Rows(ListOf(ContractOffers::kCount)
                  .Cell(203, 18)
                  .Visible(1, 3)
                  .FillSelection()
                  .Leave(Directions{})
                  .InitialSelection(kStandardOffer))
      .Children({
          Number(R::Num::SEB_NUM_8X10, [this](int row) { return MoneyDigits(offers_.amounts[row]); })
              .Image([this](int row) { return PriceImage(offers_.amounts[row]); })
              .Align(TopRight)
              .Offset(-40, 10)
              .TextAlign(MiddleRight),
          Box({Rgb(255, 84, 68)})
              .Size(33, 14)
              .Centered()
              .OffsetX(-40)
              .Children({
                  Sprite(R::Uisozai::SEB_MASCOT_MONEY).Frame([](int row) { return row; }).Size(38, 18).Offset(-3, -2),
                  Label([](int row) { return Define::MASCOT_HAGGLE_Q1[row]; })
                      .Centered()
                      .Font(10)
                      .White()
                      .TextAlign(Center),
              }),
      });
}

// The rows follow appeals_ through its pointer. Each row needs mascot_ for its compatibility icon,
// so that must be set before there is an appeal to draw.
Element SubFormMascotHaggle::Appeals() {
  // Row 2 reports the id 102, and the receiver takes Q2_BASEID off again to get the index.
  return Rows(ListOf(&appeals_).Cell(203, 16).Visible(1, 3).StartTouchId(Q2_BASEID).FillSelection(Rgb(104, 159, 255)))
      .Children({
          Text([this](int row) { return appeals_[row]->buttonText; })
              .Size(144, 14)
              .Offset(4, 1)
              .Font(11)
              .TextAlign(MiddleLeft),
          Sprite(R::Icon::SEB_ICO16X16_GOODS_COM)
              .Frame([this](int row) { return GetCompatibility(Require(mascot_), *appeals_[row]); })
              .Size(16, 16)
              .Offset(180, -1),
          Sprite(R::Moji::SEB_RANK_2X)
              .Frame([this](int row) { return appeals_[row]->iconFrame; })
              .Size(32, 32)
              .Scale(60)
              .Offset(152, -2),
          Sprite(R::Com::SEB_NEW).Size(19, 7).Blink().ShownIf([this](int row) { return appeals_[row]->isNew(); }),
      });
}

// One guide line serves both questions. The small clip cuts a 24-pixel-wide piece, from x 61 on,
// out of a picture 150 wide to set a face beside the text.
Element SubFormMascotHaggle::Guide() {
  return Group().Size(207, 17).Children({
      Clip().Size(24, 20).Align(TopRight).Offset(-8, -3).Children(
          {Picture(R::Com::IMG_CHARA02).Size(150, 90).Offset(-61, 1)}),
      Label(&guideText_).Centered().Offset(-1, -1).TextAlign(Center),
  });
}

}  // namespace merrow
