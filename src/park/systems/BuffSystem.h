#pragma once

#include "park/components/Buff.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Answers what an entity's buffs come to.
class BuffSystem : public SystemBase {
 public:
  // 0 when it has none of that type.
  static int CalcMaxBuffValue(const Entity& entity, BuffType type);
  // Takes back what one giver gave, and drops a component that is left empty. False when the entity had none.
  static bool RemoveBuffs(Entity& entity, const Entity& srcEntity);
};

}  // namespace merrow
