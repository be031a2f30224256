/*
 * Queues a car's whole trip at once when it has no tasks: the path for its direction, a spawner
 * charge for each platform cell with a building, and last its own removal.
 */
#include "park/components/MonorailComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/util/Define.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"

namespace merrow {

void MonorailComponent::Update() {
  EntityTask& tasks = TasksOf(GetEntity());
  if (!tasks.Empty()) return;
  const List<Location>& path = GetMap().MonorailPaths()[Dir() == Direction::Up ? 0 : 1];
  for (int i = 0; i < path.Count(); ++i) {
    tasks.AddMove(path[i]);
    // Shown only after the first move, once the car is at the start of its path.
    if (i == 0) tasks.AddShow(true);
  }
  if (!path.IsEmpty()) {
    for (const Location& platform : {path.Last(), path.Last() + Direction::Offset::Of(Dir())}) {
      if (Entity* station = GetMap().GetBuilding(platform))
        tasks.AddChargeSpawner(station, 0, Define::BASIC_SPAWN_NUM_PER_MONORAIL);
    }
  }
  tasks.AddRemove();
}

}  // namespace merrow
