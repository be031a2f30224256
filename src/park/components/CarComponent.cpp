/*
 * Makes a parked car release visitors through a spawner of limited lifetime, their number scaled
 * by the hour and the car's area. Where no area is found, nobody comes.
 */
#include "park/components/CarComponent.h"

#include <algorithm>

#include "park/components/SpawnerComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/AreaData.h"
#include "park/util/Define.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

void CarComponent::DropOffVisitors() {
  constexpr int kDoorsOpenSteps = 25;
  const AreaData* area = GetWorld().GetSystem<AreaSystem>().FindAreaData(MapChip::ToCellLocation(Position()));
  if (!area) return;
  const int rate = SpawnerComponent::CalcAppearanceRate(AppData::GetInstance().GetHour(), *area);
  // The division rounds down: with a base of 4, a rate of 60 gives 2, and a rate of 20 gives 0,
  // raised to 1.
  EntityFactory::CreateSpawner(SpawnerType::Human, Position(), kDropOffInterval, kDoorsOpenSteps,
                               std::max(Define::BASIC_SPAWN_NUM_PER_CAR * rate / 100, 1), SpawnerComponent::Flags::None,
                               0);
}

}  // namespace merrow
