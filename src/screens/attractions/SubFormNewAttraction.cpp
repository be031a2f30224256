/*
 * Declares a scene of 70 frames in which a researcher paces a laboratory, stops and has an idea.
 * Declare() sets the window on a tiled backdrop and ends the timeline; Laboratory() stacks the
 * pictures, the two pacing figures and the covers that fade the scene in and out. The parts are
 * timed by frame number alone, so a change to one key must be matched in the others.
 */
#include "screens/attractions/SubFormNewAttraction.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kWidth = 206;
constexpr int kHeight = 93;

// Placed before the IMG_RESEARCH_BG picture in Laboratory(), so the streaks are drawn behind it.
Element Streaks() {
  return Clip().Offset(62, 4).Size(82, 69).Children({
      Emitter({.life = 30})
          .Size(82, 1)
          .Children({
              Box({Rgb(66, 81, 48)}).Size(2, 100).Additive(),
              Box({Rgb(55, 101, 1)}).Size(5, 100).Additive(),
          }),
  });
}

Element Researcher() { return Picture(R::Com::IMG_EVENT_CHARAS23).Size(30, 30).OnlyInKeys(); }

Element PacingLeft() {
  // Takes turns with PacingRight(). A key's second number is its length: the key at 10 lasts 8
  // frames, to 17, and PacingRight() takes over at 18; likewise 25 to 29, then 30.
  return Researcher().Offset(132, 58).Mirrored().Keys(
      {KeyFrame(9), KeyFrame(10, 8).Eased().X(37), KeyFrame(24), KeyFrame(25, 5).Eased().X(45)});
}

// Twice across, then a jump and a walk to the middle.
Element PacingRight() {
  // The last key starts at 44 and lasts 26 frames, to the scene's end at 70. The bubble's hidden
  // key ends at 44 too (35 + 9), so its own text comes up once the walk is over.
  return Researcher()
      .Offset(39, 61)
      .Keys({
          KeyFrame(0),
          KeyFrame(1, 8).Eased().X(134),
          KeyFrame(18),
          KeyFrame(19, 5).Eased().X(130),
          KeyFrame(30),
          KeyFrame(31, 4).Eased().Y(51),
          KeyFrame(35).Y(60),
          KeyFrame(36, 8).Eased().At(92, 60),
          KeyFrame(44, 26).At(92, 60),
      })
      .Children({
          Speech(u"閃いた!", {.thaiBottomMargin = 3})
              .Offset(14, 1)
              .Keys({KeyFrame(0, 35).Text(u"!!"), KeyFrame(35, 9).Hidden()}),
      });
}

Element Laboratory() {
  // The covers come last among the children, to lie over the whole picture. The dark one clears in
  // frames 1 to 10, and the white one brightens from 61 to 69.
  const auto cover = [](int color) { return Box({color}).Size(kWidth, kHeight).OnlyInKeys(); };
  return Picture(R::Ev::IMG_EVENT_BG04)
      .Size(kWidth, kHeight)
      .Centered()
      .Children({
          Streaks(),
          Picture(R::Ev::IMG_RESEARCH_BG).Size(kWidth, kHeight),
          Sprite(R::Ev::SEB_MASCOT_CHARA00).Offset(7, 52),
          Picture(R::Com::IMG_EVENT_CHARAS6).Size(30, 30).Offset(159, 51).Mirrored(),
          PacingLeft(),
          PacingRight(),
          cover(kWhite).Additive().Keys({KeyFrame(60).Hidden().Alpha(0), KeyFrame(61, 9).Eased()}),
          cover(Rgb(32, 32, 32)).Keys({KeyFrame(0), KeyFrame(1, 10).Eased().Alpha(0)}),
      });
}

}  // namespace

Layout SubFormNewAttraction::Declare() {
  // Frames count from 0, so the end event is on frame 69.
  constexpr int kFrames = 70;
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut(ScreenEffectType::CURTAIN)
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).End()})
      .Children({
          Tiles(R::Window::IMG_TILE_BG02).FullScreen(),
          // A dark box on the backdrop would read as a scene that failed to draw: the window waits for the laboratory.
          Window({.picture = R::Window::IMG_NINE_SLICE_25,
                  .stretch = true,
                  .corner = 40,
                  .hidesWhenCovered = false,
                  .showsEmpty = false})
              .Size(272, 122)
              .Children({Laboratory()}),
      });
}

}  // namespace merrow
