#pragma once

#include "park/world/Component.h"

namespace merrow {

// The scale at which an entity is drawn; 1 is its natural size.
class ScaleComponent : public Component {
 public:
  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  float value_ = 0;
};

}  // namespace merrow
