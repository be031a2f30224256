#include "screens/hud/SubFormSeasonEffect.h"

#include "R/Effect.h"
#include "R/Uisozai.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/RowCopy.h"
#include "park/state/Res.h"
#include "park/state/WeatherShelters.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

// Flakes that start along the top edge and fade on their way down. Each looks like one of three children. They fall over
// the map, and leave out the frames in which they would land on the buttons, prices and tags over it.
struct Fall {
  int life;
  int interval;
  int limit;
  int endScale = 100;
  int endAlpha = 0;
  int swayPeriod;
  int sway = 0;
  int height = 154;
};

Bound<int> ScreenWidth() {
  return [] { return View::Width() + 1; };
}

// Whether a flake drawn over this rectangle would land on what the park screen shows over the map.
bool LandsOnTheInterface(const editor::Rect& drawn) {
  return WeatherShelters::Covers(drawn.GetX(), drawn.GetY(), drawn.GetWidth(), drawn.GetHeight());
}

Element Falling(const Fall& fall) {
  const auto spawn = [fall](int id) {
    return Particle(id, {.life = fall.life,
                         .childId = editor::Random::Get(0, 2),
                         .maxScale = fall.endScale,
                         .maxAlpha = fall.endAlpha});
  };
  return Emitter({.interval = fall.interval,
                  .limit = fall.limit,
                  .scatter = EmitterOptions::Scatter::Width,
                  .spawn = spawn,
                  .motion = Drift(/*rises=*/false, fall.swayPeriod, fall.sway, 0),
                  .hides = LandsOnTheInterface})
      .Width(ScreenWidth())
      .Height(fall.height);
}

Element Flake(int color, int width, int height) { return Box({color}).Size(width, height); }

Element Petals() {
  return Falling({.life = 50, .interval = 5, .limit = 20, .endScale = 130, .swayPeriod = 50, .sway = 10})
      .Children({
          Flake(Rgb(240, 145, 153), 1, 3),
          Flake(Rgb(252, 170, 177), 2, 2),
          Flake(Rgb(240, 145, 153), 2, 2),
      });
}

Element Flares() {
  const auto spawn = [](int id) { return Particle(id, {.life = 50, .maxScale = 125, .maxAlpha = 0}); };
  return Emitter({.interval = 10, .limit = 10, .spawn = spawn})
      .Offset(-11, -20)
      .Size(10, 35)
      .Children({
          Picture(R::Effect::IMG_SUMMER_EFF).Offset(-2, -2).Size(50, 72).Scale(300).Alpha(40).Additive(),
      });
}

Element Leaves() {
  return Falling({.life = 80, .interval = 5, .limit = 20, .endScale = 120, .swayPeriod = 80, .sway = 26})
      .Children({
          Flake(Rgb(214, 114, 39), 1, 3).OffsetX(-1),
          Flake(Rgb(182, 137, 69), 2, 2),
          Flake(Rgb(161, 104, 58), 1, 3),
      });
}

Element Snow() {
  return Falling({.life = 120, .interval = 10, .limit = 25, .endAlpha = 1, .swayPeriod = 30, .sway = 11})
      .Children({
          Flake(kWhite, 2, 2),
          Flake(kWhite, 3, 3),
          Flake(kWhite, 1, 1),
      });
}

Element Rain() {
  const auto streak = [](int length) { return Flake(kWhite, 1, length).Alpha(128); };
  return Falling({.life = 30, .interval = 2, .limit = 25, .endAlpha = 1, .swayPeriod = 30, .height = 230})
      .Children({streak(24), streak(20), streak(16)});
}

}  // namespace

// The veil covers the whole window every night, so it is drawn from a copy of its rows, which costs the software
// renderer a texture read less for each pixel than its page, and draws the same pixels.
void SubFormSeasonEffect::DrawDusk(const OnDrawData& screen) {
  constexpr int kQueue = 1;
  screen.g.PushRenderQueue(kQueue);
  const ScopeGuard popQueue([&] { screen.g.PopRenderQueue(); });
  veil_.DrawScaled(screen.g, Res::GetImage(R::Uisozai::IMG_SKY_EFF_00), screen.x, screen.y, screen.width,
                   screen.height);
}

Layout SubFormSeasonEffect::Declare() {
  const auto glow = [](int state, int height, int alpha) {
    return Picture(R::Effect::IMG_SUMMER_EFF2)
        .Width(ScreenWidth())
        .Height(height)
        .Alpha(alpha)
        .Additive()
        .OnFrames({state});
  };
  return Layout().Overlay().States(MAX_ID).Children({
      glow(SPRING, 135, 80),
      Petals().OnFrames({SPRING}),
      glow(SUMMER, 178, 110),
      Flares().OnFrames({SUMMER}),
      glow(AUTUMN, 141, 60),
      Leaves().OnFrames({AUTUMN}),
      glow(WINTER, 210, 70),
      Snow().OnFrames({WINTER}),
      glow(RAIN, 170, 60),
      Rain().OnFrames({RAIN}),
      Custom([this](const OnDrawData& screen) { DrawDusk(screen); }).FullScreen().Alpha(230).OnFrames({NIGHT}),
  });
}

}  // namespace merrow
