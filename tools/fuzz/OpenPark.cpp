#include <atomic>
#include <filesystem>

#include "FuzzTarget.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/util/Random.h"
#include "platform/Files.h"

namespace fuzz {

void OpenPark() {
  using namespace merrow;
  Config::PRINT = false;
  const auto folder = std::filesystem::temp_directory_path() / ("merrow-hill-fuzz-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  Files::SetDataFolder(folder);
  RecordStore::Setup();
  AppData& park = AppData::GetInstance();
  park.LoadAllResources();
  std::atomic<int> loaded = 0;
  Data::Load(RecordStore::ReadRecord(RS_RESOURCE, R::Res::XLS), loaded);
  park.InitSystemSaveData();
  SeedAllRandoms(1);
  park.NewGame(1, u"Fuzz");
}

}  // namespace fuzz
