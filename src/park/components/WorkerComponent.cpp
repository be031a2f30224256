/*
 * Sends a worker through its cells by queuing one dig at a time, whenever its task queue is empty.
 * Control leaves the list as it is, so RemoveCurrentLocation must be called once a cell is done,
 * or the same cell is queued again.
 */
#include "park/components/WorkerComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/systems/WorkerSystem.h"
#include "park/util/Define.h"
#include "park/util/StreamUtil2.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/World.h"

namespace merrow {

int WorkerComponent::ProgressRate() const {
  // The guard avoids a division by zero. With 2 of 3 cells left, 200 / 3 is cut to 66, so the
  // result is 34.
  return totalLocationsCount_ < 1 ? 0 : 100 - locations_.Count() * 100 / totalLocationsCount_;
}

int WorkerComponent::GetSpeedRate() const {
  const bool speedingUp = WorkerSystem::IsSpeedingUp();
  // Both tables are indexed by the equipment's ordinal, so they need an entry for each Equipment,
  // in the enum's order.
  return (speedingUp ? Define::CONSTRUCTION_SPEEDING_UP_SPEED_RATES
                     : Define::CONSTRUCTION_SPEED_RATES)[Ordinal(equipment_)];
}

void WorkerComponent::RemoveCurrentLocation() {
  if (!locations_.IsEmpty()) locations_.RemoveAt(0);
}

void WorkerComponent::Control() {
  EntityTask& tasks = TasksOf(GetEntity());
  // This also keeps the completion event from being sent again while the fade-out and removal are
  // still queued.
  if (!tasks.Empty()) return;
  if (!locations_.IsEmpty()) return tasks.AddDig(GetNextLocation());
  EventManager::Send<DevelopCompletedEvent>();
  tasks.AddFadeOut();
  tasks.AddRemove();
}

void WorkerComponent::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteList(stream, locations_);
  WriteFields(stream, totalLocationsCount_, equipment_);
}

void WorkerComponent::Deserialize(InputStream& stream) {
  locations_ = StreamUtil2::ReadList<Location>(stream);
  ReadFields(stream, totalLocationsCount_, equipment_);
}

}  // namespace merrow
