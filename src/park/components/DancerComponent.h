#pragma once

#include "park/world/Component.h"

namespace merrow {

// A dancer of a stage show or of a seasonal event.
class DancerComponent : public Component {
 public:
  DancerComponent() = default;
  DancerComponent(bool isStage, bool isSeasonEvent) : isStage_(isStage), isSeasonEvent_(isSeasonEvent) {}

  bool IsStage() const { return isStage_; }
  bool IsSeasonEvent() const { return isSeasonEvent_; }

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  bool isStage_ = false;
  bool isSeasonEvent_ = false;
};

}  // namespace merrow
