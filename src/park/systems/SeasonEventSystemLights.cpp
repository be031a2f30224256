/*
 * Draws the light beams of the season event at night, two for each open venue, and the single beam
 * that other systems can ask for as well. DrawSearchlights decides whether, how brightly and at
 * what angle the beams show, and DrawSearchlight turns one lamp position into one triangle.
 * DrawSearchlight repeats the check of the screen state itself, so callers that come from
 * elsewhere are covered by it too.
 */
#include "framework/data/FastMath.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "park/components/AttractionComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/tables/FacilityData.h"
#include "park/util/Define.h"
#include "park/util/MyConfig.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

int SeasonEventSystem::SearchlightColor() {
  // Indexed by season number, so the order has to stay spring, summer, autumn, winter; at() throws
  // on a season beyond the four.
  static constexpr std::array kBySeason{Define::SEARCHLIGHT_COLOR_SPRING, Define::SEARCHLIGHT_COLOR_SUMMER,
                                        Define::SEARCHLIGHT_COLOR_AUTUMN, Define::SEARCHLIGHT_COLOR_WINTER};
  const auto& rgb = kBySeason.at(Apdat().GetSeason());
  return Graphics::GetColorOfRGB(rgb[0], rgb[1], rgb[2]);
}

void SeasonEventSystem::DrawSearchlights(Graphics& g) const {
  constexpr int kLength = 200, kWidth = 40, kRadius = 100, kDegreesPerStep = 2;
  if (!IsBeingHeld() || !Apdat().IsNight()) return;
  // They come up during the first hour of the night.
  const int sinceNightfall = Apdat().GetTime() - AppData::HOUR_NIGHT * AppData::kSecondsPerHour;
  const int alpha = Graph::Easing(0, 255, AppData::kSecondsPerHour, sinceNightfall, -100);
  // Two degrees a frame bring a beam round in 180 frames. The second lamp gets the negative angle,
  // so the pair turns in opposite directions.
  const int angle = Time::FrameCount() * kDegreesPerStep;
  for (const FacilityData* venue : Venues()) {
    const AttractionComponent* attraction = FindOpenAttraction(*venue);
    if (!attraction) continue;
    DrawSearchlight(g, attraction->GetSearchLightPosition1(), kLength, kWidth, angle, kRadius, SearchlightColor(),
                    alpha);
    DrawSearchlight(g, attraction->GetSearchLightPosition2(), kLength, kWidth, -angle, kRadius, SearchlightColor(),
                    alpha);
  }
}

void SeasonEventSystem::DrawSearchlight(Graphics& g, const PointF& lightPos, int length, int width, int rotationAngle,
                                        int rotationRadius, int color, int alpha) {
  constexpr float kDepthInFront = 30;
  constexpr int kLowDepthBits = 16;
  const int state = ParkHost::Current().ParkState();
  if (!Apdat().IsTopFormGame() || (state != ParkHost::STATE_MAIN && state != ParkHost::STATE_MOVE_CAMERA)) return;

  // Both on screen.
  const PointF lamp(lightPos.X, lightPos.Y - lightPos.H);
  // The far end runs along an ellipse half as high as it is wide. With length 200 and radius 100
  // it moves up to 100 to either side and lies 150 to 250 above lightPos.Y. A negative length puts
  // it below instead.
  const PointF end(lightPos.X + FastMath::Cos(rotationAngle) * rotationRadius,
                   lightPos.Y + FastMath::Sin(rotationAngle) * rotationRadius * 0.5f - length);
  const int halfWidth = width / 2;
  // The beam is widest at its far end, so the box takes half a width on either side: lamp.X 100,
  // end.X 180 and width 40 give a box from 80 to 200.
  const int boundsWidth = ToInt(width + FastMath::Abs(lamp.X - end.X));
  const int boundsHeight = ToInt(FastMath::Abs(end.Y - lamp.Y));
  if (!World::Current().GetCamera().Contains(std::min(lamp.X, end.X) - halfWidth, std::min(lamp.Y, end.Y), boundsWidth,
                                             boundsHeight))
    return;

  float depth = MapChip::CalcDepth(lightPos) + kDepthInFront;
  // The correction has to come before SetDepth and the vertices, which both take the finished
  // depth.
  if (MyConfig::LOWDEPTH_TEST || g.GetDepthBits() <= kLowDepthBits) depth -= lightPos.Y * 1.3f + 180;
  g.SetDepth(depth);

  std::array vertices{lamp.X, lamp.Y, depth, end.X + halfWidth, end.Y, depth, end.X - halfWidth, end.Y, depth};
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255);
  const ScopeGuard restore([&] { g.PopRenderMode(); });
  // Only the lamp's corner has the colour. The two far corners are 0, which adds nothing in
  // OP_ADD, so the beam fades out along its length.
  g.DrawPolygons(nullptr, vertices, {}, std::array{color, 0, 0}, std::array{0, 1, 2});
}

}  // namespace merrow
