/*
 * Creates and tears down the one game object and answers its small lookups. CreateInstance
 * publishes the object, then Init readies configuration, record store, storage and keys in turn;
 * DestroyInstance closes the park and resets statics that outlive the object. The flag and
 * settings methods work on single ints of the open park's save, and some readers have an answer
 * for when none is open. The S accessors reach the same ints through the singleton.
 */
#include "park/state/AppData.h"

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Config.h"
#include "framework/data/Encrypter.h"
#include "framework/data/Storage.h"
#include "framework/text/Language.h"
#include "park/state/RecordStoreResume.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/BaseData.h"
#include "park/world/HeatMapManager.h"
#include "park/world/World.h"
#include "platform/Settings.h"

namespace merrow {
namespace {

constexpr int kAmazonBuild = 1;

void SetUpRecordStore() {
  // A store that cannot be opened or created is logged and startup goes on; the resource folders
  // are registered either way.
  try {
    if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
  } catch (const Exception& error) {
    Log::Info(error);
  }
  RecordStore::SetResourceFiles(R::Res::FOLDER_LIST.ToArray());
}

void InstallKeys() {
  CallPlatform([] {
    const auto settings = Settings::Current();
    Encrypter::SetEncryptionKey(Bytes::From(settings->RecordKey()));
    // Only a debug build without PTW passes null instead of the asset table.
    const bool verifyAssets = !Config::DEBUG || Config::PTW;
    AssetReader::SetSecurity(verifyAssets ? Array<int64_t>::From(settings->AssetTable()) : nullptr, true);
  });
}

// Touches only the mask's bits: with bits 5 and mask 4, false gives 1 and true leaves 5.
void SetBits(int& bits, int mask, bool value) { bits = value ? bits | mask : bits & ~mask; }

}  // namespace

AppData::AppData() : SaveRecorder(false), ParadeSettings(SEASON_END) {}

AppData::~AppData() = default;

AppData& AppData::CreateInstance() {
  // Stored first, since whatever Init calls may ask for it.
  apdat_ = new AppData();
  apdat_->Init();
  return *apdat_;
}

void AppData::DestroyInstance() {
  if (!apdat_) return;
  // Runs while apdat_ is still set, so closing code that calls GetInstance finds this object
  // instead of creating another.
  apdat_->CloseGame();
  apdat_->frmBoot_ = apdat_->frmGame_ = nullptr;
  // These tables are static and outlive the object; their keys stay and only the values go back to
  // 0 and empty text.
  for (auto& [tag, value] : VariableTagReplacementTable) value = 0;
  for (auto& [tag, text] : StringTagReplacementTable) text = u"";
  currentSaveSlot_ = 0;
  // The pointer is null before the destructor starts, so Instance answers null during it.
  delete std::exchange(apdat_, nullptr);
}

void AppData::Init() {
  platform_ = Config::GetPlatform();
  Config::Init(IApplication::GetProperty(u"MIDlet-Jar-URL"));
  SetUpRecordStore();
  Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION, Concat(u"tolvane/", Config::APPLI_NAME));
  InstallKeys();
  RecordStore::SetListener(New<RecordStoreResume>());
}

World& AppData::GetWorld() const { return *world_; }

int AppData::GetShownPopularity() const {
  const PopularitySystem* popularity = world_ ? world_->GetExistingSystem<PopularitySystem>() : nullptr;
  return popularity ? popularity->ShownParkPopularity() : GetPopularity();
}

HeatMapManager& AppData::GetHeatMapManager() const { return *heatMapManager_; }

SeasonPointApplicationService& AppData::GetSeasonPointApplicationService() const {
  return *seasonPointApplicationService_;
}

ParadeSetting& AppData::GetParadeSetting(int season) const {
  return *ParadeSettings[season < 0 ? GetSeason() : season];
}

// The flag's ordinal is itself the mask, unlike IsMenuOpen, which turns a menu number into one
// with Bit.
void AppData::SetSaveFlag(GameFlag flag, bool value) { SetBits(Int(SAVEI_FLAG), Ordinal(flag), value); }

void AppData::SetStartFlag(StartFlag flag, bool value) { SetBits(Int(SAVEI_START_FLAG), Ordinal(flag), value); }

void AppData::ClearShownMark(BaseData& row) {
  if (row.deleteNew_) row.new_ = false;
}

// Needs an open park, whose setting indexes kPercent: RESOLUTION_MIDDLE, 1, gives 75. A value
// outside 0 to 2, or a run without an application, leaves the scale as it is.
void AppData::ChangeResolution() const {
  constexpr float kPercent[] = {100, 75, 50};
  const int resolution = Int(SAVEI_RESOLUTION);
  IApplication* app = IApplication::TryGetInstance();
  if (app && resolution >= RESOLUTION_HIGH && resolution <= RESOLUTION_LOW)
    app->SetResolutionScaleRatio(kPercent[resolution]);
}

bool AppData::IsPlayOnCS() { return Config::IsConsole(); }

bool AppData::IsAmazon() { return Config::BUILD_TYPE == kAmazonBuild; }

bool AppData::IsZhCN() { return Language::GetLanguageCode() == u"zh-CN"; }

bool AppData::IsEnglish() { return Language::GetLanguageCode() == u"en-US"; }

Ref<ResourceManager> AppData::GetResourceManager(int rsId) {
  return rsId >= 0 && rsId < R::kPackageSlotCount ? R::PackageAt(rsId) : nullptr;
}

void AppData::SetResourceManager(int rsId, const Ref<ResourceManager>& res) { R::SetPackageAt(rsId, res); }

bool AppData::CheckSaveFlag(GameFlag flag) const { return (Int(SAVEI_FLAG) & Ordinal(flag)) != 0; }
bool AppData::CheckStartFlag(StartFlag flag) const { return (Int(SAVEI_START_FLAG) & Ordinal(flag)) != 0; }
int AppData::GetPriority() const { return save_ ? Int(SAVEI_QUALITY) : PRIORITY_DRAW; }
bool AppData::IsPriorityDrawing() const { return save_ && Int(SAVEI_QUALITY) == PRIORITY_DRAW; }
bool AppData::IsPriorityPerformance() const { return !save_ || Int(SAVEI_QUALITY) == PRIORITY_PERFORMANCE; }
// Stored 0 means drawn, and so does having no save.
bool AppData::IsDrawingHumanBalloon() const { return !save_ || Int(SAVEI_DRAW_FUKIDASHI_HUMAN) == 0; }
bool AppData::IsMenuOpen(int menu) const { return (Int(SAVEI_MANU_FLAG) & Bit(menu)) != 0; }
int AppData::GetSaveDataVersion() const { return save_ ? Int(SAVEI_SAVEDATA_VERSION) : SAVEDATA_VERSION; }
// The type of the index chooses the save: a SaveInt goes to the park, a SystemInt to the system.
// Int answers a reference, so the setters below assign straight into the save.
int S::Time() { return Int(SAVEI_TIME); }
void S::SetTime(int seconds) { Int(SAVEI_TIME) = seconds; }
int S::EntranceFee() { return Int(SAVEI_ENTRANCE_FEE); }
void S::SetEntranceFee(int fee) { Int(SAVEI_ENTRANCE_FEE) = fee; }
int S::BestEntranceFee() { return Int(SAVEI_BEST_ENTRANCE_FEE); }
void S::SetBestEntranceFee(int fee) { Int(SAVEI_BEST_ENTRANCE_FEE) = fee; }
int S::WorkerEquipment() { return Int(SAVEI_WORKER_EQUIPMENT); }
void S::SetWorkerEquipment(int level) { Int(SAVEI_WORKER_EQUIPMENT) = level; }

}  // namespace merrow
