#pragma once

#include "park/world/Component.h"

namespace merrow {

// The gauge of one emotion. Each time it fills up, the visitor earns a point to throw.
struct Emotion {
  int Value = 0;
  int MaxValue = 0;
  int Point = 0;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

// A visitor's gauges, indexed by emotion row.
class EmotionComponent : public Component {
 public:
  EmotionComponent() = default;
  explicit EmotionComponent(int maxValue);

  List<Emotion>& Emotions() { return emotions_; }
  const List<Emotion>& Emotions() const { return emotions_; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  List<Emotion> emotions_;
};

}  // namespace merrow
