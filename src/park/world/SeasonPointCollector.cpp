/*
 * Carries earned points to the gauge. Collect puts a projectile in flight, Update moves each one a
 * step and pays its points in when the flight is over, and the closing hour pays in the rest.
 * Until then the points are not in the gauge's value.
 */
#include "park/world/SeasonPointCollector.h"

#include "park/systems/ParkSystem.h"
#include "park/util/StreamUtil2.h"

namespace merrow {
namespace {

constexpr int kGaugeMax = 1000;
constexpr Point kPotMouth(36, -41);

}  // namespace

SeasonPointCollector::SeasonPointCollector() : gauge_(SeasonPoint(kGaugeMax)) {
  AddEvent(&SeasonPointCollector::OnHourChanged);
}

void SeasonPointCollector::Collect(EmotionDataId id, SeasonPoint point, ScreenPosition startPosition) {
  // The goal is fixed at launch. With the gauge at (0, 400) it is (36, 359).
  const Point goal = gauge_.Position() + kPotMouth;
  projectiles_.Add({id, point, startPosition, ScreenPosition(goal.X, goal.Y)});
}

void SeasonPointCollector::Update() {
  // From the end, so that taking out entry i leaves the places still to be visited unchanged.
  for (int i = projectiles_.Count() - 1; i >= 0; --i) {
    projectiles_[i].Update();
    if (!projectiles_[i].IsAlive()) gauge_.AddPoint(projectiles_.TakeAt(i).Point());
  }
}

void SeasonPointCollector::OnHourChanged(const HourChangedEvent& ev) {
  if (projectiles_.IsEmpty() || ev.Hour != ParkSystem::ClosingTime()) return;
  for (const SeasonPointProjectile& projectile : projectiles_) gauge_.AddPoint(projectile.Point());
  // Without this, Update would pay the same points in again.
  projectiles_.Clear();
}

void SeasonPointCollector::Draw(Graphics& g) const {
  gauge_.Draw(g);
  for (const SeasonPointProjectile& projectile : projectiles_) projectile.Draw(g);
}

void SeasonPointCollector::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteList(stream, projectiles_);
  StreamUtil::WriteObject(stream, gauge_);
}

void SeasonPointCollector::Deserialize(InputStream& stream) {
  projectiles_ = StreamUtil2::ReadList<SeasonPointProjectile>(stream);
  // The saved maximum replaces the one from the constructor.
  gauge_ = StreamUtil::ReadObject<SeasonPointGauge>(stream);
}

}  // namespace merrow
