/*
 * Finds the largest buff of a type on an entity, and removes the buffs that came from one giver.
 */
#include "park/systems/BuffSystem.h"

#include "park/components/BuffComponent.h"

namespace merrow {

int BuffSystem::CalcMaxBuffValue(const Entity& entity, BuffType type) {
  const auto* buffs = entity.GetComponent<BuffComponent>();
  if (!buffs) return 0;
  // Starting from no value instead of 0 lets negative buffs count: a lone buff of -5 gives -5.
  std::optional<int> largest;
  for (const Buff& buff : buffs->Buffs()) {
    if (buff.Type() == type) largest = std::max(largest.value_or(buff.Value()), buff.Value());
  }
  return largest.value_or(0);
}

bool BuffSystem::RemoveBuffs(Entity& entity, const Entity& srcEntity) {
  auto* buffs = entity.GetComponent<BuffComponent>();
  if (!buffs) return false;
  buffs->Remove(srcEntity);
  if (buffs->IsEmpty()) entity.RemoveComponent<BuffComponent>();
  // True says only that there was a component, even if this giver had no buff in it.
  return true;
}

}  // namespace merrow
