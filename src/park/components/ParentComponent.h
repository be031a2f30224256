#pragma once

#include "park/world/Component.h"

namespace merrow {

// Names the entity that carries this one: a hub for its cars, a car for its riders, a character for its effects.
class ParentComponent : public Component {
 public:
  explicit ParentComponent(Ref<Entity> parent = nullptr) : value_(std::move(parent)) {}

  // May be null or destroyed.
  const Ref<Entity>& Value() const { return value_; }
  void SetValue(Ref<Entity> parent) { value_ = std::move(parent); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Ref<Entity> value_;
};

}  // namespace merrow
