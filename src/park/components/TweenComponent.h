#pragma once

#include "park/util/Easing.h"
#include "park/world/Component.h"

namespace merrow {

// Changes an entity's alpha or scale over a number of steps and then removes itself.
class TweenComponent : public Component {
 public:
  // Alpha follows only Linear; Scale follows only BackIn and BackOut.
  enum class Type { Alpha, Scale };

  TweenComponent() = default;
  // A negative frame delays the tween.
  TweenComponent(Type type, Easing::Type easingType, int duration, float from, float to, int frame = 0)
      : type_(type), easingType_(easingType), duration_(duration), from_(from), to_(to), frame_(frame) {}

  int Duration() const { return duration_; }
  float From() const { return from_; }
  float To() const { return to_; }
  int Frame() const { return frame_; }

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void Apply();

  Type type_ = Type::Alpha;
  Easing::Type easingType_ = Easing::Type::Linear;
  int duration_ = 0;
  float from_ = 0;
  float to_ = 0;
  int frame_ = 0;
};

}  // namespace merrow
