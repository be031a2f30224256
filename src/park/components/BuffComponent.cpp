/*
 * Withdraws, saves and loads an entity's buffs. A load takes two passes: the list is read with
 * null givers, and a final step then looks each giver up by its id.
 */
#include "park/components/BuffComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/components/Buff.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Entity.h"
#include "park/world/EntityId.h"
#include "park/world/World.h"

namespace merrow {

void BuffComponent::Remove(const Entity& srcEntity) {
  // Compares identity, so a buff whose giver is null stays.
  buffs_.RemoveAll([&](const Buff& buff) { return buff.SrcEntity() == &srcEntity; });
}

void BuffComponent::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteList(stream, buffs_, [](OutputStream& out, const Buff& buff) {
    StreamUtil::WriteInt(out, Ordinal(buff.Type()));
    StreamUtil::WriteInt(out, buff.Value());
    Entity::WriteReference(out, buff.SrcEntity());
  });
}

void BuffComponent::Deserialize(InputStream& stream) {
  List<EntityId> givers;
  buffs_ = StreamUtil2::ReadList(stream, [&](InputStream& in) {
    const BuffType type{StreamUtil::ReadInt(in)};
    const int value = StreamUtil::ReadInt(in);
    givers.Add(StreamUtil2::ReadEntityId(in));
    return Buff(type, value, nullptr);
  });
  // Giver i belongs to buff i, so the list must keep its order until this runs; the captured
  // reference keeps the component alive.
  StreamUtil::AddFinalDeserialize([self = Ref(this), givers] {
    for (int i = 0; i < givers.Count(); ++i) self->buffs_[i].srcEntity_ = World::Current().GetEntity(givers[i]);
  });
}

}  // namespace merrow
