#pragma once

#include "park/world/Component.h"

namespace merrow {

class ScatterData;

// A small gift that a performer has thrown. Once it lands it lies there for a while, to be picked up.
class ScatterComponent : public Component {
 public:
  ScatterComponent() = default;
  explicit ScatterComponent(const ScatterData& scatterData);

  int ScatterDataId() const { return scatterDataId_; }
  ScatterData& GetScatterData() const;

  void OnLanded();

  void OnAdded() override;
  void OnRemove() override { landed_.Cancel(); }
  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  static constexpr int kFlying = -1;

  int scatterDataId_ = 0;
  int lifeFrame_ = kFlying;  // Steps left on the ground.
  Subscription landed_;
};

}  // namespace merrow
