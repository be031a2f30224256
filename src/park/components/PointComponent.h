#pragma once

#include "park/util/EnumData.h"
#include "park/world/Component.h"

namespace merrow {

// The kind and the amount of points on a point board.
class PointComponent : public Component {
 public:
  PointType Type() const { return type_; }
  void SetType(PointType type) { type_ = type; }
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  PointType type_{};
  int value_ = 0;
};

}  // namespace merrow
