#pragma once

#include "park/world/Component.h"

namespace merrow {

// Who lives in a mascot house.
class MascotSlotComponent : public Component {
 public:
  const Ref<Entity>& Mascot() const { return mascot_; }
  void SetMascot(Ref<Entity> mascot) { mascot_ = std::move(mascot); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Ref<Entity> mascot_;
};

}  // namespace merrow
