#include <benchmark/benchmark.h>

#include <filesystem>

#include "Rows.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/Files.h"
#include "playtest/SamplePark.h"

namespace merrow {
namespace {

// A step of a park with one of everything, kept at the most visitors that it can hold. The aim is 0.5 ms.
void FullParkStep(benchmark::State& state) {
  Config::PRINT = false;
  const auto folder = std::filesystem::temp_directory_path() / "merrow-hill-bench";
  Files::SetDataFolder(folder);
  RecordStore::Setup();
  AppData& park = AppData::GetInstance();
  park.LoadAllResources();
  std::atomic<int> loaded = 0;
  Data::Load(RecordStore::ReadRecord(RS_RESOURCE, R::Res::XLS), loaded);
  park.InitSystemSaveData();
  SeedAllRandoms(1);
  park.NewGame(0, u"Bench");
  ParkStepper stepper;
  stepper.Start();
  GrowSamplePark();
  ParkStepper::RunUntil(9);

  const auto step = [&] {
    // They come a few at a time, as they would through the gate.
    for (int i = 0; i < 2 && park.GetWorld().CountEntities(EntityType::Customer) < Define::MAX_CUSTOMERS_NUM; ++i) {
      EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], MapChip::ToIsometricViewCenter(102, 57));
    }
    S::SetTime(10 * AppData::kSecondsPerHour + 60);
    ParkStepper::RunFrame();
  };
  for (int i = 0; i < 2000; ++i) step();
  for (auto _ : state) step();
  state.counters["visitors"] = park.GetWorld().CountEntities(EntityType::Customer);
  AppData::DestroyInstance();
  std::filesystem::remove_all(folder);
}

BENCHMARK(FullParkStep)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merrow
