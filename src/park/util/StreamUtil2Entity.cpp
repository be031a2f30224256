/*
 * Stores a link to an entity as its id. Both reference forms hand their pointer to the raw pointer
 * form, the one place where null becomes EntityId::Null, and ReadEntityId reads back what
 * WriteObject wrote.
 */
#include "park/util/StreamUtil2.h"
#include "park/world/Entity.h"

namespace merrow {

void StreamUtil2::WriteEntityId(OutputStream& stream, const Entity* entity) {
  WriteObject(stream, entity ? entity->Id() : EntityId::Null);
}

void StreamUtil2::WriteEntityId(OutputStream& stream, const Ref<Entity>& entity) {
  WriteEntityId(stream, entity.Get());
}

void StreamUtil2::WriteEntityId(OutputStream& stream, const WeakRef<Entity>& entity) {
  WriteEntityId(stream, entity.Get());
}

EntityId StreamUtil2::ReadEntityId(InputStream& stream) { return ReadObject<EntityId>(stream); }

}  // namespace merrow
