/*
 * Plans a train car's whole visit in one go: Update queues the move to the stop, the charging of a
 * spawner, the move to the map's edge and the removal. Each car works out its own place from the
 * head's stop and its number, so the cars need no links to one another. Without a stop or a
 * spawner, the car fades out instead.
 */
#include "park/components/TrainComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/components/SpawnerComponent.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"

namespace merrow {

namespace {

constexpr float kHeadSetback = 6;
constexpr int kStopSteps = 90;

}  // namespace

Location TrainComponent::SearchStopHeadLocation() const {
  if (Dir() != Direction::Down && Dir() != Direction::Up) return Location::Null;
  // Slot 0 holds the stops for trains going Down, slot 1 those for Up.
  const List<Location>& stops = GetMap().TrainStopLocations()[Dir() == Direction::Down ? 0 : 1];
  return stops.IsEmpty() ? Location::Null : stops.First();
}

Entity* TrainComponent::ChoosePlatformSpawner() const {
  const Map& map = GetMap();
  const List<Location>& cells =
      Dir() == Direction::Up ? map.StationEntranceSpawnerLocations() : map.RightPlatformSpawnerLocations();
  Entity* chip = cells.IsEmpty() ? nullptr : map.GetMapChip(Random::Pick(cells));
  return chip && chip->HasComponent<SpawnerComponent>() ? chip : nullptr;
}

void TrainComponent::Update() {
  EntityTask& tasks = TasksOf(GetEntity());
  // The plan is queued once; while any of it remains, there is nothing to decide.
  if (!tasks.Empty()) return;
  const Location head = SearchStopHeadLocation();
  if (Entity* spawner = head == Location::Null ? nullptr : ChoosePlatformSpawner()) {
    const PointF back = Direction::IsometricOffset::Of(Dir().Invert());
    // Car 0 halts 6 offsets behind the centre of the stop, car 1 at 6 + 14 = 20, car 2 at 34.
    tasks.AddMove(MapChip::ToIsometricViewCenter(head) + back * (kHeadSetback + kCarLength * carNumber_));
    tasks.AddChargeSpawner(spawner, kStopSteps, Define::BASIC_SPAWN_NUM_PER_TRAIN);
    tasks.AddMove(Location(head.Xi, Dir() == Direction::Down ? GetMap().Height() - 1 : 0));
  } else {
    tasks.AddFadeOut();
  }
  tasks.AddRemove();
}

void TrainComponent::Serialize(OutputStream& stream) const { WriteFields(stream, carNumber_); }

void TrainComponent::Deserialize(InputStream& stream) { ReadFields(stream, carNumber_); }

}  // namespace merrow
