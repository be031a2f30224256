#pragma once

#include "park/world/Component.h"

namespace merrow {

// The points of one emotion, on their way to a point building.
class EmotionPointComponent : public Component {
 public:
  EmotionPointComponent() = default;
  EmotionPointComponent(int emotionDataId, int value) : emotionDataId_(emotionDataId), value_(value) {}

  int EmotionDataId() const { return emotionDataId_; }
  int Value() const { return value_; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int emotionDataId_ = 0;
  int value_ = 0;
};

}  // namespace merrow
