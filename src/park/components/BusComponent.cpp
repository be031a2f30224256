/*
 * Plans a bus's whole trip in one go: it finds its stop, then queues the drive there, the charging
 * of the kerb's spawner, the way back and the bus's removal. Planning waits for an empty task
 * list, so a running trip is not queued twice.
 */
#include "park/components/BusComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/components/SpawnerComponent.h"
#include "park/util/Define.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"

namespace merrow {

namespace {

constexpr float kStopSetback = 6;
constexpr int kLaneWidth = 2;  // In cells.
constexpr int kWaitUntilEmpty = -1;

}  // namespace

Location BusComponent::SearchStopLocation() const {
  const int column = MapChip::ToCellLocation(Position()).Xi;
  // Rows are tried from 0 upward and the first match wins; a cell without a chip is passed over.
  for (int row = 0; row < GetMap().Height(); ++row) {
    const Entity* kerb = GetMap().GetMapChip(Location(column - 1, row));
    const auto* spawner = kerb ? kerb->GetComponent<SpawnerComponent>() : nullptr;
    if (spawner && spawner->Type() == SpawnerType::Human) return {column, row};
  }
  return Location::Null;
}

void BusComponent::Update() {
  EntityTask& tasks = TasksOf(GetEntity());
  if (!tasks.Empty()) return;
  if (const Location stop = SearchStopLocation(); stop != Location::Null) {
    tasks.AddMove(MapChip::ToIsometricViewCenter(stop) + Direction::IsometricOffset::Up * kStopSetback);
    tasks.AddChargeSpawner(GetMap().GetMapChip(stop + Direction::Offset::Left), kWaitUntilEmpty,
                           Define::BASIC_SPAWN_NUM_PER_BUS);
    // From a stop at (3, 7) the way back runs through (3, 9) and (5, 9) to (5, 0).
    tasks.AddMove(Location(stop.Xi, stop.Yi + kLaneWidth));
    tasks.AddMove(Location(stop.Xi + kLaneWidth, stop.Yi + kLaneWidth));
    tasks.AddMove(Location(stop.Xi + kLaneWidth, 0));
  } else {
    tasks.AddFadeOut();
  }
  tasks.AddRemove();
}

}  // namespace merrow
