/*
 * Saves a list of entities as references and restores it in two stages: ids first, entities later.
 */
#include "park/components/EntityListComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Entity.h"
#include "park/world/EntityId.h"
#include "park/world/World.h"

namespace merrow {

void EntityListComponent::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, entities_, Entity::WriteReference);
}

void EntityListComponent::Deserialize(InputStream& stream) {
  const List<EntityId> ids = StreamUtil2::ReadCounted(stream, StreamUtil2::ReadEntityId);
  entities_.Clear();
  entities_.Resize(ids.Count());
  // Looking up is put off, as a listed entity may not be loaded yet. The Ref and the copied ids
  // outlast this call.
  StreamUtil::AddFinalDeserialize([self = Ref(this), ids] {
    for (int i = 0; i < ids.Count(); ++i) self->entities_[i] = World::Current().GetEntity(ids[i]);
  });
}

}  // namespace merrow
