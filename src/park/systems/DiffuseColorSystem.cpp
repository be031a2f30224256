/*
 * Turns the clock's time zone into a packed tint and asks for a map refresh when the tint changes.
 * GetTimeZoneColors stores its result in the static color_, and OnUpdate compares that with the
 * value it saw one step earlier.
 */
#include "park/systems/DiffuseColorSystem.h"

#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"

namespace merrow {
namespace {

using Rgb = std::array<int, 3>;
constexpr std::array<Rgb, 4> TIME_ZONE_COLORS{{{255, 240, 230}, {255, 255, 255}, {245, 220, 180}, {95, 125, 150}}};

struct Blend {
  int from;
  int to;
};

// By AppData's time zone.
constexpr std::array<Blend, 6> kBlends{{
    {DiffuseColorSystem::COLOR_NIGHT, DiffuseColorSystem::COLOR_MORNING},
    {DiffuseColorSystem::COLOR_MORNING, DiffuseColorSystem::COLOR_DAYTIME},
    {DiffuseColorSystem::COLOR_DAYTIME, DiffuseColorSystem::COLOR_DAYTIME},
    {DiffuseColorSystem::COLOR_DAYTIME, DiffuseColorSystem::COLOR_EVENING},
    {DiffuseColorSystem::COLOR_EVENING, DiffuseColorSystem::COLOR_NIGHT},
    {DiffuseColorSystem::COLOR_NIGHT, DiffuseColorSystem::COLOR_NIGHT},
}};

}  // namespace

int DiffuseColorSystem::GetTimeZoneColors() {
  // Each new tint has the whole map drawn again, so a blend is taken at its end.
  const Blend blend = kBlends.at(Apdat().GetTimeZone());
  const auto channel = [&](int i) {
    // Elapsed time and duration are equal, so each channel arrives at `to`. Time zone 3 blends
    // from daytime to evening and gives 245, 220, 180.
    return Graph::Easing(TIME_ZONE_COLORS[blend.from][i], TIME_ZONE_COLORS[blend.to][i], DURATION, DURATION, 0);
  };
  return color_ = Graphics::GetColorOfRGB(channel(0), channel(1), channel(2));
}

void DiffuseColorSystem::OnUpdate(int frameCount) {
  const int color = GetTimeZoneColors();
  // The exchange stores the new tint while comparing, so one change causes one refresh.
  if (std::exchange(oldColor_, color) != color) ParkHost::Current().RefreshMap();
}

}  // namespace merrow
