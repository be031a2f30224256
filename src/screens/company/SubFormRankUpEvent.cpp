/*
 * Builds the stage for a rise in rank on a timeline of 100 frames: a star flies in, then at frame
 * 48 the waiting figures give way to cheering ones and the lettering appears. When rankupVisible_
 * is false, the new star and lettering are hidden and a derived class draws mascots through
 * OnDrawMascots.
 */
#include "screens/company/SubFormRankUpEvent.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Window.h"
#include "park/rules/RankUp.h"
#include "screens/company/Festivities.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kCheerFrame = 48, kFixedFrame = 60, kFrames = 100;
// A held screen overshoots the last frame by up to three.
constexpr int kCheerSpan = kFrames + 3 - kCheerFrame;

// The key lasts 55 frames, 48 to 102, so an overshoot past frame 99 does not make the element
// vanish.
Element FromCheer(Element element) { return element.OnlyInKeys().Keys({KeyFrame(kCheerFrame, kCheerSpan)}); }

Element Cheering() { return FromCheer(Sprite(R::Ev::SEB_RANKUP_CHARA00).Size(30, 30).StepEvery(6)); }

// The counterpart of Cheering: it is hidden over exactly the span in which FromCheer shows its
// element, so the two figures at one spot never overlap.
Element Waiting(ImgId picture) {
  return Picture(picture).Source(0, 0, 30).Size(30, 30).Keys({KeyFrame(kCheerFrame, kCheerSpan).Hidden()});
}

// Shrinks from 150 to 100 and turns opaque over frames 1 to 20, then pulses briefly to 102. The
// last key is longer than the remaining timeline, so it also covers the overshoot.
Element NewStar() {
  return Sprite(R::Icon::SEB_ICO32X32_STAR_B)
      .OffsetY(-1)
      .Size(32, 32)
      .Keys({
          KeyFrame(0).At(-9, -9).Alpha(0).Scale(150),
          KeyFrame(1, 20).Eased().At(0, -1).Alpha(kOpaque).Scale(100),
          KeyFrame(21).Frame(1),
          KeyFrame(22).Frame(1).Scale(102),
          KeyFrame(23).Frame(1),
          KeyFrame(24, kFrames).Frame(0),
      });
}

}  // namespace

// Stops on frame 99, the last one. Fixed fires earlier, at 60, without stopping the show.
Layout SubFormRankUpEvent::Declare() {
  return Layout()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop(), MyFrameEvent(kFixedFrame).Named(Fixed)})
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TouchAnywhere()
      .EnterOnly()
      .Children({
          ScreenWindow({.title = &title_, .hidesWhenCovered = false}).Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(218, 181)
                  .Align(TopCenter)
                  .OffsetY(30)
                  .Children({
                      TypedText(&message_, {.speed = 1000})
                          .Size(206, 61)
                          .Centered()
                          .OffsetY(56)
                          .LineSpace(6)
                          .TextAlign(Center),
                      Stage(),
                  }),
          }),
      });
}

Element SubFormRankUpEvent::Stage() {
  return Clip().Size(205, 110).Align(TopCenter).Offset(1, 5).Children({
      Picture(R::Ev::IMG_RANKUP_BG)
          .Size(206, 93)
          .Unscaled()
          .Children({
              RankUpConfetti(),
              StarPlate(),
              Custom([this](const OnDrawData& at) { OnDrawMascots(at); })
                  .Size(36, 45)
                  .Align(BottomCenter)
                  .Offset(16, 50)
                  .HiddenIf(&rankupVisible_),
              Cheering().Image(R::Ev::IMG_RANKUP_CHARA01).Offset(131, 74),
              Cheering().Offset(50, 74),
          }),
      Waiting(R::Ev::IMG_RANKUP_CHARA00).Offset(50, 74),
      Waiting(R::Ev::IMG_RANKUP_CHARA01).Offset(131, 74),
  });
}

Element SubFormRankUpEvent::StarPlate() {
  List<Element> earned;
  // Star slots are 15 apart and shown while their index is below stars_: with 3 stars, those at 0,
  // 15 and 30. The lambda copies the index, since it is read after the loop has moved on.
  for (int star = 0; star < kTopRank; ++star) {
    earned.Add(Sprite(R::Icon::SEB_ICO32X32_A)
                   .Image(R::Icon::IMG_ICO32X32_STAR_A)
                   .Size(32, 32)
                   .Align(MiddleLeft)
                   .Offset(star * kStarInterval, 1)
                   .ShownIf([this, star] { return star < stars_; }));
  }
  // Shared by the earned stars and the new one, so that both measure their offsets from the same
  // origin.
  const auto starRow = [] { return Group().Size(93, 27).Centered().OffsetY(-1); };
  return Picture(R::Ev::IMG_RANKUP_FRAME)
      .Size(204, 40)
      .Unscaled()
      .Align(TopCenter)
      .Offset(-1, 18)
      .Children({
          starRow().OffsetX(&starX_).ShownIf(&rankupVisible_).Children({NewStar()}),
          Group()
              .Size(100, 20)
              .Align(TopCenter)
              .ShownIf(&rankupVisible_)
              .Children({
                  FromCheer(Sprite(R::Moji::SEB_RANKUP).Size(100, 20).OffsetY(-12).StepEvery(10)),
              }),
          starRow().Children(earned),
      });
}

}  // namespace merrow
