#pragma once

#include "park/world/SeasonPointCollector.h"

namespace merrow {

// The game's way to the season gauge, which visitors fill during a festival.
class SeasonPointApplicationService : public Object, public ISerializable {
 public:
  int SeasonPoint() const { return collector_->Gauge().Value(); }
  void Reset() { collector_->Reset(); }
  // The point flies from there to the gauge.
  void Collect(EmotionDataId id, merrow::SeasonPoint point, ScreenPosition startPosition) {
    collector_->Collect(id, point, startPosition);
  }
  void Update() { collector_->Update(); }
  void Draw(Graphics& g) const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Ref<SeasonPointCollector> collector_ = New<SeasonPointCollector>();
};

}  // namespace merrow
