/*
 * Lays out one window whose contents are chosen by the current timeline frame. The elements are
 * bound by pointer or lambda to the protected fields, so a derived class fills those fields and
 * then jumps to a named event to show them. Still pages and the counted row share one record
 * panel, whose texts move and resize by key; the statistics frame swaps that panel for a table.
 * Nothing here computes a score or decides when to move on from a stopped frame.
 */
#include "screens/company/SubFormHighScore.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/company/Festivities.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The timeline: five still pages, a row being counted, a pause, and the reveal of the rank.
enum Frame {
  // These values are frame numbers that Span treats as ranges, so their order matters: kScorePage
  // to kNoScorePage is 0 to 1, and the names after kCounted follow on as 13 and 14.
  kScorePage,
  kNoScorePage,
  kMoneyPage,
  kNoMoneyPage,
  kStatsPage,
  kCounting,
  kCounted = 12,
  kPause,
  kReveal,
  kRankSound = 29,
  kLast = 90,
};

// Takes both ends as inclusive, while KeyFrame wants a length: Span(5, 12) starts at 5 and lasts 8
// frames.
KeyFrame Span(int first, int last) { return KeyFrame(first, last - first + 1); }

Element ShownOver(int first, int last, Element element) { return element.OnlyInKeys().Keys({Span(first, last)}); }

// Begins at kStatsPage, so the decoration is absent from the record pages, frames 0 to 3.
Element Bunting(int x) {
  return ShownOver(kStatsPage, kLast, Picture(R::Window::IMG_DECO_BAL).OffsetX(x).Size(33, 25));
}

}  // namespace

// The length is kLast + 1 because frames count from 0. Ending and Rank carry no Stop, so playing
// from them runs on to the next stopping event: 5 to 12 for a row, 14 to 90 for the reveal, with
// RankSe passed at 29 on the way.
Layout SubFormHighScore::Declare() {
  return Layout()
      .Pages()
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut(ScreenEffectType::CURTAIN)
      .EnterOnly()
      .TimeLine(kLast + 1,
                {
                    MyFrameEvent(kScorePage).Named(Page1).Stop(),
                    MyFrameEvent(kNoScorePage).Named(NoRecord).Stop(),
                    MyFrameEvent(kMoneyPage).Named(Page2).Stop(),
                    MyFrameEvent(kNoMoneyPage).Named(NoRecord2).Stop(),
                    MyFrameEvent(kStatsPage).Named(Stats).Stop(),
                    MyFrameEvent(kCounting).Named(Ending),
                    MyFrameEvent(kCounted).Named(EndingStop).Stop(),
                    MyFrameEvent(kPause).Named(EndingWait).Stop(),
                    MyFrameEvent(kReveal).Named(Rank),
                    MyFrameEvent(kRankSound).Named(RankSe),
                    MyFrameEvent(kLast).Named(EndingEnd).Stop(),
                })
      .Children({
          StageCurtain(),
          Window({.title = &title_, .hidesWhenCovered = false})
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .Children({
                  Bunting(5),
                  Bunting(202),
                  RecordPanel().NotOnFrames({kStatsPage}),
                  Statistics().OnFrames({kStatsPage}),
              }),
      });
}

// During counting itemName_ moves 39 to the left and narrows from 210 to 97, which leaves the
// right side to pointText_. The keys of the row's texts end at kCounted, so jumping to kPause
// blanks them between rows. The bar with the earlier record is left out of frames 0 and 1, where
// the large figure is itself the record.
Element SubFormHighScore::RecordPanel() {
  return NineSlice(R::Window::IMG_NINE_SLICE_00)
      .Offset(6, 30)
      .Size(222, 177)
      .Children({
          ShownOver(kCounting, kCounted,
                    Text(&pointText_)
                        .Size(86, 12)
                        .Align(MiddleRight)
                        .Offset(-17, 30)
                        .White()
                        .Outline(0, 112, 192)
                        .TextAlign(TopCenter)),
          Text(&itemName_)
              .Size(210, 12)
              .Centered()
              .OffsetY(30)
              .TextAlign(Center)
              .OnlyInKeys()
              .Keys({
                  Span(kScorePage, kNoScorePage).Y(37),
                  Span(kMoneyPage, kNoMoneyPage),
                  Span(kCounting, kCounted).X(-39).Size(97, 12),
              }),
          Text(&text_).Size(210, 12).Centered().OffsetY(51).TextAlign(TopCenter).OnlyInKeys().Keys({
              Span(kScorePage, kNoScorePage).Y(64),
              Span(kMoneyPage, kNoMoneyPage).Y(52),
              Span(kCounting, kCounted),
          }),
          Stage(),
          NineSlice(R::Window::IMG_NINE_SLICE_23A)
              .Size(209, 15)
              .Align(TopCenter)
              .OffsetY(155)
              .NotOnFrames({kScorePage, kNoScorePage})
              .Children({
                  Label(&prevScoreName_).Align(MiddleLeft).OffsetX(5).White().TextAlign(MiddleLeft),
                  Text(&prevHighScore_)
                      .Size(84, 15)
                      .Align(MiddleRight)
                      .OffsetX(-5)
                      .White()
                      .Outline(42, 101, 173)
                      .TextAlign(MiddleRight),
              }),
          RowCounter(),
      });
}

// The score appears on two different plates, one for kScorePage and one from kCounting to the end.
// The rank group sits inside the second plate and so depends on its range too. Both characters are
// held on frame 0 until kLast, whose key fixes no frame.
Element SubFormHighScore::Stage() {
  return Picture(R::Ev::IMG_EVENT_BG00)
      .Size(206, 93)
      .Unscaled()
      .Align(TopCenter)
      .OffsetY(7)
      .Children({
          ShownOver(kCounting, kLast, Picture(R::Window::IMG_SCORE).Size(152, 84).Align(TopCenter).OffsetY(3))
              .Children({
                  ShownOver(kPause, kLast, RankReveal()),
                  Score().Offset(-19, -4),
                  Label(u"スコア").Align(TopCenter).OffsetY(9).Color(32, 32, 32).TextAlign(Center),
                  NewRecordMark(&newRecordVisible_).Offset(6, 22),
              }),
          Picture(R::Window::IMG_SCORE_BG)
              .Size(152, 35)
              .Unscaled()
              .Align(TopCenter)
              .OffsetY(6)
              .OnFrames({kScorePage})
              .Children({
                  Score().OffsetX(-10),
                  NewRecordMark(&newRecordVisible_, 30).Offset(-1, -4),
              }),
          Sprite(R::Com::SEB_CHARA_JUMP)
              .Size(30, 28)
              .Centered()
              .Offset(17, 50)
              .StepEvery()
              .Keys({
                  KeyFrame(kNoScorePage).Frame(0),
                  KeyFrame(kNoMoneyPage).Frame(0),
                  Span(kCounting, kLast - 1).At(-73, 58).Frame(0),
                  KeyFrame(kLast).At(-73, 58),
              }),
          Sprite(R::Ev::SEB_GET_CHARA00)
              .Size(30, 28)
              .Align(TopRight)
              .Offset(15, 90)
              .StepEvery()
              .OnlyInKeys()
              .Keys({Span(kCounting, kLast - 1).Frame(0), KeyFrame(kLast)}),
      });
}

// The range starts at kPause, but the first child appears only at 21, so a pause between rows
// shows no rank. The effect's second picture and the rank both begin at 36, and both are centred
// on the same point: 84 + 22 and 70 + 36 both give 106 across. The comment waits for the last
// frame.
Element SubFormHighScore::RankReveal() {
  return Group().Size(140, 28).Align(TopCenter).OffsetY(50).Children({
      ShownOver(21, kLast, Label(u"ランク").Align(TopCenter).Offset(-39, 13).Color(32, 32, 32).TextAlign(Center)),
      ShownOver(36, kLast, Sprite(R::Moji::SEB_RANK_2X).Frame(&rankFrame_).Size(32, 32).Centered().OffsetX(36)),
      Text(&rankText_).Offset(-30, 61).Size(206, 21).Font(11).LineSpace(6).TextAlign(Center).OnFrames({kLast}),
      Sprite(R::Effect::SEB_DROPITEM00)
          .Offset(84, -8)
          .Size(44, 44)
          .OnlyInKeys()
          .Keys({Span(30, 35).Frame(0), Span(36, 42).Frame(1), Span(43, 49).Frame(2)}),
  });
}

// Formats highScore_ in a lambda, so a rising total needs no string field kept in step with it. It
// builds a new element per call, as Stage places two.
Element SubFormHighScore::Score() {
  return Number(R::Num::SEB_NUM_30X30, [this] { return Comma(highScore_); }, {.padding = -5})
      .Scale(53)
      .Align(MiddleRight)
      .TextAlign(MiddleRight);
}

// "2/5", in a balloon that rises.
Element SubFormHighScore::RowCounter() {
  // The total of 5 is a literal and does not follow the length of the score table; only subjectNo_
  // is bound.
  const auto digits = [](Bound<String> text, int x) {
    return Number(R::Num::SEB_NUM_10X10, std::move(text))
        .Image(R::Num::IMG_NUM_10X10_Y)
        .Align(MiddleLeft)
        .Offset(x, -3)
        .TextAlign(MiddleRight);
  };
  // Starts transparent at 18, nine below its resting offset of 9, and eases into place over frames
  // 6 to 12. Each jump to Ending replays this.
  return Picture(R::Com::IMG_NEW_BALLOON)
      .Size(52, 30)
      .Align(MiddleLeft)
      .Offset(32, 9)
      .Blend()
      .PassAlpha()
      .OnlyInKeys()
      .Keys({KeyFrame(kCounting).Y(18).Alpha(0), Span(kCounting + 1, kCounted).Eased()})
      .Children({digits(u"k5", 41), digits(&subjectNo_, 21)});
}

// Names and points are separate lists matched by row, so they must be filled together and in the
// same order. The inner panel takes 144 of the 184 in height from offset 20, which leaves 20 above
// for the headings and 20 below for the total.
Element SubFormHighScore::Statistics() {
  return Group().Size(222, 184).Align(TopCenter).OffsetY(28).Children({
      NineSlice(R::Window::IMG_NINE_SLICE_00)
          .Size(222, 144)
          .Align(TopCenter)
          .OffsetY(20)
          .Children({
              Rows(ListOf(&statsNames_)
                       .Cell(200, 26)
                       .Visible(1, 5)
                       .Bar(4, ScrollList::kOrangeBar)
                       .FillSelection(kWhite)
                       .NoSelectEffect()
                       .NoFocus()
                       .KeysScroll())
                  .Centered()
                  .Children({
                      Text(&statsNames_).Size(100, 12).Align(MiddleLeft).OffsetX(6).TextAlign(MiddleLeft),
                      Text(&statsPoints_).Size(80, 12).Align(MiddleRight).OffsetX(-6).TextAlign(MiddleRight),
                  }),
          }),
      Text(u"合  計").Size(35, 12).Align(BottomLeft).Offset(28, -3).TextAlign(Center),
      Label(u"スコア").Offset(174, 10).TextAlign(Center),
      Label(u"内  容").Offset(48, 10).TextAlign(Center),
      Text(&statsTotal_).Size(115, 12).Align(BottomRight).Offset(-17, -3).TextAlign(MiddleRight),
  });
}

}  // namespace merrow
