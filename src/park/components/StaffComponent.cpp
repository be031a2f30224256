/*
 * Keeps a member of staff pacing about the house by refilling an empty task queue: Control adds a
 * move, a turn and a rest, then leaves the queue alone until it is empty again. The house can be
 * null or gone, so it is checked with IsAlive before its cell is read.
 */
#include "park/components/StaffComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/components/Strolling.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/StaffData.h"
#include "park/util/LocationUtil.h"
#include "park/util/Random.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/MapChip.h"

namespace merrow {

StaffComponent::StaffComponent(const StaffData& staffData, Ref<Entity> house)
    : staffDataId_(staffData.id), house_(std::move(house)) {}

StaffData& StaffComponent::GetStaffData() const { return Data::Staff[staffDataId_]; }

List<Location> StaffComponent::EnumerateEffectRange() const {
  if (!IsAlive(house_)) return {};
  return LocationUtil::EnumerateRange(ChipCellOf(*house_), GetStaffData().Range() + 1, true);
}

void StaffComponent::Control() {
  constexpr int kReach = 5;
  EntityTask& tasks = TasksOf(GetEntity());
  if (!tasks.Empty() || !IsAlive(house_)) return;
  const PointF post =
      MapChip::ToIsometricViewCenter(ChipCellOf(*house_)) + Require(ChipRowOf(*house_).GetUsageNode(0)).Pos;
  // The offset starts from the post, not from where the staff stands, so repeated strolls do not
  // add up and drift away from the house.
  tasks.AddMove(post + Direction::IsometricOffset::Up * static_cast<float>(Random::Rand(-kReach, kReach)),
                Strolling::kSpeed);
  tasks.AddDir(Direction::Right);
  Strolling::AddRest(tasks);
}

void StaffComponent::Serialize(OutputStream& stream) const { WriteFields(stream, staffDataId_, house_); }

void StaffComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, staffDataId_, house_);
  // GetStaffData indexes the table with this id and makes no check of its own.
  StreamUtil2::CheckRowId(staffDataId_, Data::Staff);
}

}  // namespace merrow
