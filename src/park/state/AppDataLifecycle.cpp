#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/state/TakeData.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/SnsPost.h"
#include "park/util/Define.h"
#include "park/util/Lib.h"
#include "park/world/EventManager.h"
#include "park/world/HeatMapManager.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kStartTime = (Define::DAY_START_HOUR * 60 + Define::DAY_START_MINUTE) * 60;

}  // namespace

void AppData::InitGameData() {
  // The old park goes first, while its rows and its listeners still stand.
  DisposePark();
  EventManager::Init();
  AddEvents();

  Data::InitAllData();
  DataQuerySystem::Init();
  R::Res::Init();

  for (Ref<ParadeSetting>& setting : ParadeSettings) setting = New<ParadeSetting>();
  seasonPointApplicationService_ = New<SeasonPointApplicationService>();
  heatMapManager_ = New<HeatMapManager>();
  world_ = New<World>();
  world_->Init();
}

void AppData::DisposePark() {
  CancelAutoSave();
  StreamUtil::ClearFinalDeserialize();
  parkEvents_.Clear();
  if (heatMapManager_) heatMapManager_->Dispose();
  if (world_) world_->Dispose();
  heatMapManager_ = nullptr;
  world_ = nullptr;
  seasonPointApplicationService_ = nullptr;
  ParadeSettings.Fill(nullptr);

  delayEvents_.Clear();
  ReviewerSpawnQueue_.Clear();
  VipSpawnQueue.Clear();
  SnsPost::snsPosts_.Clear();
  BalanceRecordManager::Init();
  FlagFacilities_.Clear();
  latestFacilityId_ = -1;
  saveView_.reset();
}

void AppData::CloseGame() {
  DisposePark();
  save_ = nullptr;
  for (int table = 0; table < Data::num; ++table) Require(Data::GetData(table)).RestoreLoadedRows();
}

bool AppData::SelectSlot(int slot) {
  CancelAutoSave();
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  // Remembering the slot can wait for the next save that succeeds: a full or read-only disk must not keep the player
  // from a park that reads well.
  try {
    SaveSystem();
    return true;
  } catch (const std::exception& error) {
    Log::Print(Concat(u"The system save could not be written: ", String::FromUtf8(error.what())));
    return false;
  }
}

bool AppData::NewGame(int slot, const String& parkName, bool carryOver) {
  ScopeGuard discard([this] { CloseGame(); });
  SelectSlot(slot);
  DisposePark();
  save_ = MakeParkSave();
  save_->strs[SAVES_NAME] = parkName;
  Int(SAVEI_SEASON) = SEASON_SPRING;
  Int(SAVEI_TIME) = kStartTime;

  InitGameData();
  world_->OnNewGame();
  if (carryOver) ApplyCarryOver();
  Int(SAVEI_QUALITY) = PRIORITY_DRAW;

  const int64_t now = GetTimeMillis();
  int64_t& firstBoot = sysSave_->lngs[SYSSAVEL_FIRST_BOOT_TIME_MILLIS];
  if (firstBoot == 0) firstBoot = now;
  sysSave_->lngs[SYSSAVEL_BEGIN_TIME_MILLIS] = now;
  sysSave_->lngs[SYSSAVEL_PLAY_TIME_MILLIS] = 0;

  ClearNewMarksOfBuiltFacilities();
  parkIsInItsSlot_ = false;
  lastSaveFingerprint_ = std::nullopt;
  lastSaveWasAutomatic_ = false;
  discard.Dismiss();
  return true;
}

void AppData::ApplyCarryOver() {
  ByteArrayInputStream stored(sysSave_->bins[SYSSAVEB_TAKE]);
  TakeData carried;
  carried.Deserialize(stored);
  carried.Apply();
  Int(SAVEI_LAP) = sysSave_->ints[SYSSAVEI_CLEAR_COUNT] + 1;
}

// What the site already holds is no news to the player.
void AppData::ClearNewMarksOfBuiltFacilities() {
  StringBuilder cleared;
  for (const EntityType type : {EntityType::MapChip, EntityType::Building}) {
    for (const auto& entity : world_->GetEntities(type)) {
      const ChipData& chip = entity->Require<ChipComponent>().GetChipData();
      FacilityData* facility = chip.GetFacilityData();
      if (!chip.CanPlaceInLotOnly() || !facility || !facility->isNew()) continue;
      facility->new_ = false;
      cleared.Append(Concat(chip.Name(), u"(chipId:", chip.id, u")のNewを消しました。\n"));
    }
  }
  Log::Print(cleared.ToString());
}

void AppData::LoadGame(int slot, const Bytes& data) {
  ScopeGuard discard([this] { CloseGame(); });
  if (!world_) InitGameData();
  // The main thread reads the system save every frame, for the sound among others, so a loader on another thread has
  // it replaced there. One that the disk refused to take is kept as it stands, rather than read back from an older or
  // damaged record.
  IApplication::RunOnUiThread([&] {
    if (SelectSlot(slot)) LoadSystem();
  });

  const Bytes stored = data ? data : RecordStore::ReadRecord(RS_SYSTEM, GetSaveRecordId(slot));
  save_ = MakeParkSave();
  save_->Load(stored);
  Log::Print(Concat(u"セーブデータバージョン = ", Int(SAVEI_SAVEDATA_VERSION)));

  // Rows first, since the world reads them; entities refer to each other only once all of them are there.
  StreamUtil::ClearFinalDeserialize();
  DeserializeData(GetDataList(), *save_, false);
  ReadParkBlobs();
  StreamUtil::ExecuteFinalDeserialize();
  world_->OnLoad();

  sysSave_->lngs[SYSSAVEL_BEGIN_TIME_MILLIS] = GetTimeMillis();
  ChangeResolution();
  sysSave_->ints[SYSSAVEI_IMAGE_ATLAS_ENABLE] = IsPriorityDrawing();
  save_->bins.Fill(Bytes::Empty());
  parkIsInItsSlot_ = true;
  // Only what a save wrote is known to match the park as it stands.
  lastSaveFingerprint_ = std::nullopt;
  lastSaveWasAutomatic_ = false;
  discard.Dismiss();
}

void AppData::UpdateTakeData() {
  take_ = New<TakeData>();
  take_->Update();
}

void AppData::OnEnding(bool forced) {
  if (IsEndingFlagEnabled() && !forced) return;
  Int(SAVEI_ENDING) = 1;
  sysSave_->ints[SYSSAVEI_HIGH_SPEED_MODE_UNLOCKED] = YES;
  UpdateTakeData();
  sysSave_->ints[SYSSAVEI_CLEAR_COUNT] = GetLap();
  Lib::Log(Concat(u"[エンディング] forced = ", forced));
}

bool AppData::IsEndingFlagEnabled() const { return Int(SAVEI_ENDING) == 1; }
int AppData::GetLap() const { return std::max(1, Int(SAVEI_LAP)); }
bool AppData::TakeDataExists() const { return !sysSave_->bins[SYSSAVEB_TAKE].IsNullOrEmpty(); }

}  // namespace merrow
