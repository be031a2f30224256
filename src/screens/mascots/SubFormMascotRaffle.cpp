/*
 * Declares the raffle's stage as a tree of elements on one timeline of 142 frames. The timeline
 * halts at each named stop, and whoever drives it must set it going again: three stops for the
 * parties' picks, then a run through the curtain and the rising straw to the placards. The parties
 * and the free straws come from drawing_, while the message, the choice and the outcomes are
 * fields that a subclass sets.
 */
#include "screens/mascots/SubFormMascotRaffle.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "park/tables/EventCharaData.h"
#include "park/util/Define.h"
#include "screens/mascots/MascotElements.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames run from 0 to 141, so the last event, ResultEnd, sits on the final frame.
constexpr int kFrames = 142;

// Covers the whole stage of 206 by 93. It serves twice: behind the box while a straw is chosen,
// and behind the straw that shows the result.
Element Curtain() { return Picture(R::Window::IMG_CURTAIN00).Source(0, 0, 206, 93).Size(206, 93); }

}  // namespace

Layout SubFormMascotRaffle::Declare() {
  // The event ids are not in order of time: Start is 4 and lies at frame 0. The message slides in
  // as its clip grows, since the text, 65 high, hangs from the clip's bottom edge with an offset
  // of 10: at a height of 56 its top is at 56 + 10 - 65 = 1.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .FirstFocus(UID_BUTTON0)
      .TimeLine(kFrames,
                {
                    MyFrameEvent(0).Named(Start).Stop(),
                    MyFrameEvent(10).Named(Chara1).Stop(),
                    MyFrameEvent(20).Named(Chara2).Stop(),
                    MyFrameEvent(30).Named(Chara3).Stop(),
                    MyFrameEvent(31).Named(Result),
                    MyFrameEvent(59).Named(RaffleOpen),
                    MyFrameEvent(99).Named(Result_Middle),
                    MyFrameEvent(141).Named(ResultEnd).Stop(),
                })
      .Children({
          ScreenWindow({.title = u"マスコット抽選"})
              .Touch(kWindowKey)
              .Children({
                  PopupPanel().Children({
                      Clip()
                          .Width(200)
                          .Height(&messageHeight_)
                          .Align(TopCenter)
                          .OffsetY(101)
                          .Children({
                              Text(&message_)
                                  .Size(200, 65)
                                  .Align(BottomCenter)
                                  .OffsetY(10)
                                  .LineSpace(5)
                                  .TextAlign(TopCenter),
                          }),
                      Stage().Align(TopCenter).OffsetY(6),
                      StrawButton(2, 79),
                      StrawButton(1, 150),
                      StrawButton(0, 8),
                  }),
              }),
      });
}

// Only the straw is cut off at the backdrop's edges: the mascot steps in from beyond the right one.
Element SubFormMascotRaffle::Stage() {
  // The children's keys are tied to the events in Declare and must move with them. The mascot's
  // walks fill frames 1 to 10, 11 to 20 and 21 to 30, so it arrives as each stop is reached. The
  // second curtain starts at 58 and lasts 42 frames, to 99, where Result_Middle falls; the straw
  // starts to rise at 59, together with RaffleOpen.
  return Picture(R::Ev::IMG_EVENT_BG01)
      .Size(206, 93)
      .Unscaled()
      .Children({
          Party(0, 101),
          Party(1, 57),
          Party(2, 16),
          MascotFigure(&mascotImgId_)
              .Align(BottomRight)
              .Offset(5, 38)
              .Mirrored()
              .StepEvery()
              .Keys({
                  KeyFrame(0).X(11),
                  KeyFrame(1, 10).Eased().X(-38),
                  KeyFrame(11, 10).Eased().X(-88),
                  KeyFrame(21, 10).Eased().X(-123),
                  KeyFrame(31, 27).Eased(),
              }),
          Curtain()
              .ShownIf(&isChoosing_)
              .Children({
                  Picture(R::Ev::IMG_MASCOT_LOTTERYBOX)
                      .Size(57, 34)
                      .Scale(200)
                      .Offset(46, 25)
                      .Children({Straw(1, 67), Straw(0, 40), Straw(2, 54)}),
              }),
          Placard(0, 103, 5, 116),
          Placard(1, 59, 4, 120),
          Placard(2, 18, 4, 124),
          Curtain().OnlyInKeys().Keys({KeyFrame(58, 42)}),
          Clip().Size(206, 93).Centered().Children({
              Sprite(R::Ev::SEB_MASCOT_RESULT_2)
                  .Frame(&raffleFrame_)
                  .Size(50, 160)
                  .Scale(50)
                  .Align(BottomCenter)
                  .OffsetY(4)
                  // Out of its keys its red top would lie on the stage's floor, so it is not drawn.
                  .OnlyInKeys()
                  .Keys({KeyFrame(58).Y(80), KeyFrame(59, 19).Eased(), KeyFrame(78, 22)}),
          }),
      });
}

Element SubFormMascotRaffle::Party(int place, int x) {
  // The image and the condition are plain values, read while the tree is built, not bound like the
  // straws' lambdas. So drawing_ must be set before Declare runs. Without it the count is 0 and
  // the sprite is hidden.
  return Sprite(R::Com::SEB_CHARA02)
      .Image(drawing_ ? drawing_->CharaAt(place).imgId : 0)
      .Size(30, 30)
      .Offset(x, 46)
      .ShownIf(place < PartyCount());
}

// It bobs up from `dip` pixels below its place.
Element SubFormMascotRaffle::Placard(int place, int x, int dip, int firstFrame) {
  // The placards follow each other by 4 frames. The last starts at 124, rises from 125 to 140 and
  // is at rest on 141, just in time for ResultEnd, so a longer rise or a later start would be cut
  // short. The closing key is as long as the whole timeline, which keeps a placard up to the end
  // wherever it began.
  constexpr int kY = 12, kRise = 16;
  return Sprite(R::Ev::SEB_MASCOT_RESULT)
      .Frame(&panelFrames_[place])
      .Size(28, 28)
      .Offset(x, kY)
      .ShownIf(place < PartyCount())
      .OnlyInKeys()
      .Keys({KeyFrame(firstFrame).Y(kY + dip), KeyFrame(firstFrame + 1, kRise).Eased(),
             KeyFrame(firstFrame + 1 + kRise, kFrames)});
}

Element SubFormMascotRaffle::Straw(int straw, int x) {
  // The condition is a lambda, so a straw disappears once it is taken. From left to right the
  // straws stand as 0, 2, 1, at 40, 54 and 67, and their buttons keep the same order, at 8, 79 and
  // 150.
  return Picture(R::Ev::IMG_MASCOT_LOTTERY).Size(4, 15).Scale(200).Offset(x, -13).ShownIf([this, straw] {
    return IsStrawFree(straw);
  });
}

Element SubFormMascotRaffle::StrawButton(int straw, int x) {
  // The ids run from UID_BUTTON0, 22, to UID_BUTTON2, 24, and the same index picks the key and the
  // name, so the three must stay in step. A button needs both the choice to be open and its straw
  // to be free.
  return Picture(R::Window::IMG_BUTTON_00)
      .Id(UID_BUTTON0 + straw)
      .Size(60, 24)
      .Offset(x, 75)
      .Button(kStrawKeys[straw])
      .ShownIf([this, straw] { return isChoosing_ && IsStrawFree(straw); })
      .Children({
          Text(Define::MASCOT_RAFFLE_NAMES[straw])
              .Size(60, 12)
              .Centered()
              .OffsetY(-1)
              .Font(10)
              .Color(9, 29, 58)
              .TextAlign(Center),
      });
}

}  // namespace merrow
