/*
 * Declares the strip, its tab and two gauges, and leaves the moving parts to a subclass. The
 * gauges read protected fields through pointers, so new values set in an update show without a new
 * layout. The strip's contents come from the virtual DrawTicker, and the ON and OFF states decide
 * whether the strip stands.
 */
#include "screens/hud/SubFormHeadLine.h"

#include <cmath>
#include <numbers>

#include "R/Chara.h"
#include "R/Effect.h"
#include "R/Gauge.h"
#include "R/Uisozai.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kStripHeight = 22;

int StripWidth() { return View::Width() + 1; }

// Sparkles that fly straight out from one point, each in its own direction.
Element Sparkles() {
  // The direction is drawn once and kept in the particle, so that every later frame moves it along
  // the same line.
  const auto spawn = [](int id) {
    const float direction = editor::Random::Get(0, 360) * std::numbers::pi_v<float> / 180;
    return Particle(id, {.childId = editor::Random::Get(0, 1), .radian = direction});
  };
  // At 90 degrees the sine is 1 and the cosine 0, so a sparkle moves in x alone; at 0 it moves in
  // y alone.
  const auto motion = [](const Particle& sparkle, int width, int height) {
    const auto flown = [&](int reach) {
      return MyMath::GetPosConstSpeed(sparkle.Life(), sparkle.PassageFrame(), 0, reach);
    };
    return PointF(std::sin(sparkle.Radian()) * flown(width), std::cos(sparkle.Radian()) * flown(height));
  };
  return Emitter(
             {.interval = 3, .limit = 5, .scatter = EmitterOptions::Scatter::None, .spawn = spawn, .motion = motion})
      .Children({
          Picture(R::Effect::IMG_KIRAKIRA_00).Offset(-13, -12).Size(10, 10),
          Picture(R::Effect::IMG_KIRAKIRA_00).Offset(-9, -3).Size(10, 10),
      });
}

}  // namespace

// The touch area is separate from the tab's picture and bound to no state, so the same place folds
// the strip and brings it back.
Layout SubFormHeadLine::Declare() {
  const Bound<int> width = [] { return StripWidth(); };
  return Layout().Overlay().States(MAX_ID).Children({
      VipGauge(),
      Group().Size(60, 30).Align(BottomCenter).Touch(kTabKey).NoFocus(),
      FeverGauge(),
      Sprite(R::Uisozai::SEB_HEADLINE_BUTTON00)
          .Size(50, 10)
          .Align(BottomCenter)
          .OffsetY(-kStripHeight)
          .Keys({KeyFrame(OFF).Y(-1).Frame(1)}),
      Tiles(R::Uisozai::IMG_HEDLINE_BAR00)
          .Width(width)
          .Height(kStripHeight)
          .Align(BottomLeft)
          .NotOnFrames({OFF})
          .Clips()
          .Children({
              Custom([this](const OnDrawData& strip) { DrawTicker(strip); }).Width(width).Height(kStripHeight),
          }),
  });
}

// The clip shows only a 23 by 17 piece of the guest's 36 by 45 picture. The balloon says
// "tomorrow", for a reservation that is not for today.
Element SubFormHeadLine::VipGauge() {
  return GaugeBar(R::Uisozai::IMG_VIP_GAAUGE, &vipGaugeValue_)
      .Size(30, 20)
      .Align(BottomLeft)
      .OffsetY(-66)
      .ShownIf(&vipGaugeVisible_)
      .Children({
          Clip().Offset(-7, -5).Size(23, 17).Children({
              Sprite(R::Chara::SEB_WAITING_RIGHT).Image(&vipImgId_).Size(36, 45).Align(BottomLeft).Offset(11, 51),
          }),
          Text(u"VIP").Offset(11, 4).Size(11, 8).Font(8).TextAlign(MiddleLeft),
          Speech(u"明日")
              .Offset(8, 5)
              .Size(18, 9)
              .Color(12, 69, 251)
              .TextAlign(BottomLeft)
              .ShownIf(&vipGaugeBalloonVisible_),
      });
}

// The value is a fraction of four hours: one hour left gives 0.25.
Element SubFormHeadLine::FeverGauge() {
  return GaugeBar(R::Gauge::IMG_GAUGE_RAINBOW, &rainbowGaugeValue_)
      .Size(62, 14)
      .Align(BottomCenter)
      .OffsetY(-31)
      .ShownIf(&rainbowGaugeVisible_)
      .Children({
          Sparkles().Size(116, 76).Centered().OffsetY(1),
      });
}

}  // namespace merrow
