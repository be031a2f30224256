/*
 * Compares the park's popularity with its earlier high at each update. When it has risen above
 * that, the areas whose threshold is now reached have their chips switched to evolved pictures.
 * The Evolved flag on the table row keeps an area from being done again.
 */
#include "park/systems/SurroundingAreaSystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/Data.h"
#include "park/tables/SurroundingAreaData.h"
#include "park/world/Map.h"

namespace merrow {

void SurroundingAreaSystem::OnInit() { oldPopularity_ = Apdat().GetPopularity(); }

void SurroundingAreaSystem::OnUpdate(int /*frameCount*/) {
  const int popularity = Apdat().GetPopularity();
  // A fall and a climb back to the old high cost no scan: after 120, both 90 and 120 stop here,
  // and 121 goes on.
  if (popularity <= oldPopularity_) return;
  oldPopularity_ = popularity;
  for (SurroundingAreaData& area : Data::SurroundingArea) {
    if (!area.Evolved && area.evolutionPopularity <= popularity) Evolve(area);
  }
}

void SurroundingAreaSystem::Evolve(SurroundingAreaData& area) const {
  for (const Location& cell : GetSystem<AreaSystem>().EnumerateSurroundingAreaLocations(AreaId(area.areaId))) {
    for (const Ref<Entity>& entity : GetMap().EnumerateChips(cell)) {
      auto& chip = entity->Require<ChipComponent>();
      // An evolutionImgId of -1 marks a chip that keeps its picture.
      if (chip.GetChipData().evolutionImgId == -1) continue;
      chip.SetAlternativeImgId(chip.GetChipData().evolutionImgId);
      ParkHost::Current().RefreshMap();
    }
  }
  area.Evolved = true;
  if (Config::DEBUG) Log::Info(Concat(u"エリア ID ", area.areaId, u" の周辺エリアが進化"));
}

}  // namespace merrow
