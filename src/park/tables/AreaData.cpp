/*
 * Fills an area from its row and manages what changes during play: its unlocking, with or without
 * an announcement, and its fever, a timed state that sends an event at its start and at its end.
 * The elapsed construction time and the remaining fever time are set to -1 when nothing is
 * running. Both are saved after the base data, while the columns are read from the table.
 */
#include "park/tables/AreaData.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/EventData.h"
#include "park/util/Sounds.h"
#include "park/util/StringArrayStream.h"
#include "park/world/AreaId.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

void AreaData::ReadColumns(StringArrayStream& cells) {
  areaId = cells.GetInt();
  centerId = cells.GetInt();
  category = cells.GetInt();
  name = cells.GetString();
  thumbnailRes = cells.GetInt();
  thumbnailId = cells.GetInt();
  buildCost = cells.GetInt();
  constructionTimeHour = cells.GetInt();
  minOpeningTimeCustomersNum = cells.GetInt();
  minOpeningTimeSpawnRate = cells.GetInt();
  maxOpeningTimeSpawnRate = cells.GetInt();
  closingTimeSpawnRate = cells.GetInt();
  minOpeningTimeSpawnRateAtEvent = cells.GetInt();
  maxOpeningTimeSpawnRateAtEvent = cells.GetInt();
  closingTimeSpawnRateAtEvent = cells.GetInt();
  minSpawnInterval = cells.GetInt();
  maxSpawnInterval = cells.GetInt();
  minSpawnIntervalAtEvent = cells.GetInt();
  maxSpawnIntervalAtEvent = cells.GetInt();
  minStayInterval = cells.GetInt();
  maxStayInterval = cells.GetInt();
  minCarsNum = cells.GetInt();
  maxCarsNum = cells.GetInt();
  flag = cells.GetInt();
}

AreaId AreaData::GetAreaId() const { return AreaId(areaId); }

void AreaData::Unlock(bool inform) {
  state_ = STATE_UNLOCKED;
  // The area is already unlocked and its construction cleared by the time the announcement runs
  // its event.
  ConstructionElapsedTime = -1;
  if (inform) AnnounceOpening();
}

void AreaData::AnnounceOpening() const {
  constexpr int kCameraFrames = 30;
  AppData& app = AppData::GetInstance();
  app.SetSaveFlag(GameFlag::NewCustomerLocked, true);
  app.PlayJingle(Jingle::Happy2);

  World& world = app.GetWorld();
  // An area without a centre on the map gets no camera move, but the rest of the announcement
  // still follows.
  if (const auto center = world.GetSystem<AreaSystem>().TryFindInfraAreaCenterLocation(GetAreaId().GetInfraAreaId())) {
    world.GetCamera().StartMove(MapChip::ToIsometricViewCenter(*center), kCameraFrames, false);
  }
  // The name must be in the table before the event runs, so that its text can show it.
  AppData::StringTagReplacementTable.Set(u"<s0>", name);
  app.ExecEvent(EventData::ID_INFRA_COMPLETED, {Ordinal(ScriptCommand::NameArea), id});
}

bool AreaData::StartFever(int hours, bool isPromotional) {
  // A refused start changes nothing and sends no event, so a fever that is running keeps its time
  // and kind.
  if (!CanStartFever(isPromotional)) return false;
  // UpdateFever takes progressTime straight off this value, so callers must give it in the same
  // unit.
  remainingFeverTime_ = hours * kSecondsPerHour;
  isPromotionalFever_ = isPromotional;
  EventManager::Send(FeverDidStartEvent{id, isPromotional});
  return true;
}

void AreaData::UpdateFever(int progressTime) {
  if (!IsFever()) return;
  remainingFeverTime_ -= progressTime;
  // Reaching 0 exactly ends the fever too. With 100 left and steps of 60, the first leaves 40 and
  // the second gives -20, which becomes -1 below.
  if (remainingFeverTime_ > 0) return;
  remainingFeverTime_ = -1;
  // The event carries the old promotional flag while the exchange clears it, so time and flag are
  // both reset before a handler can look.
  EventManager::Send(FeverDidEndEvent{id, std::exchange(isPromotionalFever_, false)});
}

void AreaData::NewGame() {
  state_ = STATE_UNFOUND;
  ConstructionElapsedTime = -1;
  remainingFeverTime_ = -1;
  if (Check(FLAG_INIT_FOUND)) Find(true);
  // Comes after Find, so an area that starts both found and unlocked ends up unlocked. No
  // announcement is made at a new game.
  if (IsInitUnlocked()) Unlock(false);
}

void AreaData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, ConstructionElapsedTime);
  StreamUtil::WriteInt(stream, remainingFeverTime_);
  StreamUtil::WriteBoolean(stream, isPromotionalFever_);
}

void AreaData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  // The three fields are read in the order in which Serialize writes them.
  ConstructionElapsedTime = StreamUtil::ReadInt(stream);
  remainingFeverTime_ = StreamUtil::ReadInt(stream);
  isPromotionalFever_ = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
