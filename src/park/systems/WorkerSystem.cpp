/*
 * Creates the workers for a list of cells and counts down the construction speed-up by one at each
 * update. The count is kept in the save data and not in the object, so the static methods can
 * reach it and it is stored with the game.
 */
#include "park/systems/WorkerSystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"

namespace merrow {

void WorkerSystem::AddWorker(const List<Location>& locations) {
  const CharaData* worker =
      Data::Chara.FindFirst([](const CharaData& row) { return row.category == CharaCategory::Worker; });
  if (!worker) {
    if (Config::DEBUG) Log::Print(u"[WorkerSystem.AddWorker] 工事さんのキャラデータが見つかりません。");
  } else if (locations.IsEmpty()) {
    if (Config::DEBUG) Log::Print(u"[WorkerSystem.AddWorker] 開発するセル座標のシーケンスが空です。");
  } else {
    // The worker appears at the centre of the first cell and is given the whole list, which is why
    // an empty one is turned away above.
    EntityFactory::CreateWorker(*worker, MapChip::ToIsometricViewCenter(locations.First()), locations,
                                WorkerComponent::Equipment{S::WorkerEquipment()});
  }
}

int WorkerSystem::RemainingSpeedUpFrames() { return S::Int(SAVEI_CONSTRUCTION_SPEED_UP_REMAINING_FRAMES); }

void WorkerSystem::SetRemainingSpeedUpFrames(int frames) {
  S::Int(SAVEI_CONSTRUCTION_SPEED_UP_REMAINING_FRAMES) = frames;
}

void WorkerSystem::SpeedUp() {
  if (CanSpeedUp()) SetRemainingSpeedUpFrames(Define::CONSTRUCTION_SPEED_UP_FRAME);
}

void WorkerSystem::OnUpdate(int frameCount) {
  // Zero still counts as running, so the count has to go on to -1 to end: from 2 it goes to 1, 0
  // and -1, and the third update ends it.
  if (IsSpeedingUp()) SetRemainingSpeedUpFrames(RemainingSpeedUpFrames() - 1);
}

}  // namespace merrow
