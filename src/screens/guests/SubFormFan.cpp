/*
 * Lays out the show for a new fan: a curtain behind, a window with the fans' scene, and the
 * message under it. The scene is drawn from the part held in parts_Fans_, with confetti as its
 * child, so the confetti's place is relative to the scene. Flutter gives the position of a piece
 * from its age alone, so no path is stored.
 */
#include "screens/guests/SubFormFan.h"

#include <cmath>
#include <numbers>

#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/MyMath.h"

namespace merrow {

using namespace layout;

namespace {

// Falls evenly, circling twice on the way.
PointF Flutter(const Particle& particle, int, int height) {
  // The angle runs from 0 to 4 pi over a life, which makes two turns. The sine sways the piece by
  // 6 to each side and the cosine moves it 2 up and down around the evenly falling point. The life
  // is a divisor and must not be 0.
  const double angle = particle.PassageFrame() * 4 * std::numbers::pi / particle.Life();
  const int fallen = MyMath::GetPosConstSpeed(particle.Life(), particle.PassageFrame(), 0, height);
  return PointF(ToInt(6 * std::sin(angle)), fallen + ToInt(2 * std::cos(angle)));
}

// The pieces step through their frames at different rates, so they do not turn in unison. In a
// life of 35 updates, one steps at each update and the slowest about 11 times.
Element Confetti() {
  constexpr int kLife = 35;
  const auto piece = [](int imgId, int updatesToFrame) {
    return Sprite(R::Effect::SEB_PAPER_STORM).Image(imgId).Offset(-12, -8).StepEvery(updatesToFrame);
  };
  return Emitter({.life = kLife, .scatter = EmitterOptions::Scatter::Width, .motion = Flutter})
      .Size(180, 88)
      .Children({piece(R::Effect::IMG_PAPER_STORM3, 2), piece(-1, 2), piece(R::Effect::IMG_PAPER_STORM1, 1),
                 piece(R::Effect::IMG_PAPER_STORM2, 3)});
}

}  // namespace

// The confetti starts 15 above the scene, so that pieces fall into it from over its top edge. The
// spotlight comes last in the window and is added at a low alpha, so it brightens the scene
// instead of covering it.
Layout SubFormFan::Declare() {
  constexpr int kStandardHeight = 217;
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut(ScreenEffectType::CURTAIN)
      .TouchAnywhere()
      .EnterOnly()
      .Children({
          Picture(R::Window::IMG_CURTAIN00).FullScreen(),
          Window({.title = u"イベント", .picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
              .Size(231, 201)
              .OffsetY([] { return FormUtil::WindowOffsetY(kStandardHeight); })
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_10)
                      .Size(218, 172)
                      .Offset(6, 24)
                      .Children({
                          Box({Rgb(255, 184, 119), Rgb(146, 26, 26), Rgb(255, 240, 68), Rgb(146, 43, 43), kWhite})
                              .Size(214, 101)
                              .Offset(2, 2),
                          UnrolledMessage(107, 61, /*lineSpace=*/6),
                          NextMark(4),
                          Part(&parts_Fans_, {.playsTimeLine = true})
                              .Size(kSceneWidth, kSceneHeight)
                              .Offset(6, 6)
                              .Children({Confetti().Offset(13, -15)}),
                      }),
                  Picture(R::Ev::IMG_MASCOT_SPOTLIGHT).Size(64, 88).Offset(84, 44).Alpha(64).Additive(),
              }),
      });
}

}  // namespace merrow
