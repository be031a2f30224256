#pragma once

#include <gtest/gtest.h>

#include "Rows.h"
#include "framework/base/FrameKeeper.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/Data.h"
#include "park/util/LocationUtil.h"
#include "park/util/Random.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "playtest/SamplePark.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

// A new park on the real tables and site, as a release build on a device runs it.
class SiteFixture : private ScopedConfig, public testing::Test {
 protected:
  SiteFixture() { StartBarePark(0, u"Hill", 1); }
  // A test's own host dies with the test.
  ~SiteFixture() override {
    ParkHost::Install(nullptr);
    AppData::DestroyInstance();
    FrameKeeper::Release();
    Data::InitAllData();
  }

  World& GetWorld() const { return park.GetWorld(); }
  Map& GetMap() const { return GetWorld().GetMap(); }
  ConstructionSystem& Works() const { return GetWorld().GetSystem<ConstructionSystem>(); }

  // A cell well inside the plot, which starts as wild land.
  Location At(int x, int y, int h = 0) const {
    return {GetMap().Lot().Left() + 20 + x, GetMap().Lot().Top() + 20 + y, h};
  }
  int LayerAt(int x, int y) const { return GetMap().GetChip(At(x, y))->Require<SpriteComponent>().Layer(); }
  void Clear(int width, int height) const {
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(At(0, 0), Size(width, height)))
      GetMap().DestroyMapChip(cell);
  }
  void FinishWorks() const {
    while (!Works().Constructions().IsEmpty()) Works().Update(0);
  }

  Bytes WorldBytes() const { return park.PackSave(SAVEB_WORLD); }
  void SaveAndLoad() const {
    park.SaveGame(false, true);
    park.InitGameData();
    park.LoadGame(0);
  }

  TempPlayerFolder folder;
  AppData& park = AppData::GetInstance();
};

}  // namespace merrow
