#pragma once

#include "park/world/EventSubscriber.h"
#include "park/world/SeasonPointGauge.h"
#include "park/world/SeasonPointProjectile.h"

namespace merrow {

// The season gauge and the points that are flying to it. Those still in the air at closing time land at once.
class SeasonPointCollector : public Object, public ISerializable, public EventSubscriber {
 public:
  SeasonPointCollector();

  const SeasonPointGauge& Gauge() const { return gauge_; }
  void Collect(EmotionDataId id, SeasonPoint point, ScreenPosition startPosition);
  // One world step.
  void Update();
  // Empties the gauge. What is in flight still lands.
  void Reset() { gauge_.Reset(); }
  void Draw(Graphics& g) const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void OnHourChanged(const HourChangedEvent& ev);

  List<SeasonPointProjectile> projectiles_;
  SeasonPointGauge gauge_;
};

}  // namespace merrow
