#pragma once

#include "park/components/Buff.h"
#include "park/world/Component.h"

namespace merrow {

// The buffs that an entity has been given, oldest first.
class BuffComponent : public Component {
 public:
  void Add(Buff buff) { buffs_.Add(std::move(buff)); }
  // Takes back all that this giver gave.
  void Remove(const Entity& srcEntity);

  const List<Buff>& Buffs() const { return buffs_; }
  int Count() const { return buffs_.Count(); }
  bool IsEmpty() const { return buffs_.IsEmpty(); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  List<Buff> buffs_;
};

}  // namespace merrow
