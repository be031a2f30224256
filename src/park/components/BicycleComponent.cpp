/*
 * Puts a human spawner with a count of one where the bicycle stands; its lifetime is infinite, so
 * the flag ends it.
 */
#include "park/components/BicycleComponent.h"

#include "park/components/SpawnerComponent.h"
#include "park/world/EntityFactory.h"

namespace merrow {

void BicycleComponent::DropOffVisitors() {
  EntityFactory::CreateSpawner(SpawnerType::Human, Position(), kDropOffInterval, SpawnerComponent::InfinityLifetime, 1,
                               SpawnerComponent::Flags::RemoveIfNoRemaining, 0);
}

}  // namespace merrow
