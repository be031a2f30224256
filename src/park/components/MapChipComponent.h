#pragma once

#include "park/world/Component.h"

namespace merrow {

// Marks a cell's own chip, and links it to the building that stands on the cell.
class MapChipComponent : public Component {
 public:
  const Ref<Entity>& Building() const { return building_; }
  bool HasBuilding() const { return building_ != nullptr; }
  void SetBuilding(Ref<Entity> building) { building_ = std::move(building); }

  void Serialize(OutputStream& stream) const override { Entity::WriteReference(stream, building_); }
  void Deserialize(InputStream& stream) override { Entity::ReadReference(stream, building_); }

 private:
  Ref<Entity> building_;
};

}  // namespace merrow
