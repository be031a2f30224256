#pragma once

#include "park/world/Component.h"

namespace merrow {

// What the components that are a list of entities share. After a load, an entity that is gone is a null in its place.
class EntityListComponent : public Component {
 public:
  List<Ref<Entity>>& Entities() { return entities_; }
  const List<Ref<Entity>>& Entities() const { return entities_; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  List<Ref<Entity>> entities_;
};

}  // namespace merrow
