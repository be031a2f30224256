#include "app/BootForm.h"

#include <optional>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/AtlasHoldings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"
#include "framework/graphics/Texture.h"
#include "framework/services/Http.h"
#include "park/online/MyMigration.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/state/SavedRecord.h"
#include "park/tables/Data.h"
#include "park/util/AnalyticsSender.h"
#include "park/util/MyConfig.h"
#include "park/util/ThreadPool.h"
#include "platform/Files.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/LanguageForm.h"
#include "screens/online/LoginForm.h"
#include "screens/online/SpForm.h"
#include "screens/title/SubFormBootSub.h"
#include "screens/title/SubFormTitleSub.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

constexpr int kSaveStore = 0, kResourceStore = 1;
constexpr int kLoadingFps = 120;
constexpr int kStepMillis = 50, kMostStepsPerFrame = 20;
constexpr int kFullGaugeSteps = 20;
constexpr bool kQueueOnly = false;
// The system save and its backup, the first slot and its backup and the kept copy of a broken save come first; then
// each other slot and its backup.
constexpr int kLeadingRecords = 5, kRecordsPerSlot = 2;
// The game's own key timing, in frames, and its outlines round texts.
constexpr int kKeyRepeatFrames = 15, kKeyDoubleFrames = 6;
constexpr int kOutlineQuality = 1;
constexpr float kOutlineWidth = 0.5f;

String AtlasFile(int id, const char16_t* extension) { return Concat(u"ImageAtlas", id, extension); }

// The picture of the atlas page at `index` among the settings, read from the disc on any thread: at the start, and
// again whenever a page that has let its pixels go decodes them again, so that no page keeps its file in memory.
Bytes ReadAtlasPicture(int index) {
  const JarInflater folder(R::Res::FOLDER_LIST[R::Res::IMAGE_ATLAS]);
  return folder.GetData(AtlasFile(R::Res::ImageAtlasSettings[index].id, u".png"));
}

// A page of the size that the file's header gives, whose pixels are decoded from the file when they are first wanted.
Ref<Texture> MakePage(int index, const Bytes& file) {
  const auto [width, height] = Image::GetAreaSize(file);
  if (width < 1 || height < 1) {
    throw FormatException(
        Concat(u"An atlas page without a size: ", AtlasFile(R::Res::ImageAtlasSettings[index].id, u".png")));
  }
  const Ref<Texture> page = New<Texture>(1, 1, Image::DEFAULT_FORMAT, Image::DEFAULT_FILTER);
  page->LoadImageLater(width, height, [index] { return ReadAtlasPicture(index); });
  // As an atlas page it goes to the GPU as indices, or as its colours where indices would save nothing
  // (ImageAtlas::Load), which its decoding then writes or gives back.
  page->AllowFewerBitsOnGpu();
  page->AllowIndicesOnGpu();
  return page;
}

// Runs `write`, which a full or read-only disk may refuse: the run then goes on with the system save that it holds, and
// the player hears of the disk at the first save of a park, which keeps the old one.
template <class Write>
void WriteSystemSaveIfWritable(Write write) {
  const auto unwritten = [](const std::exception& error) {
    Log::Print(Concat(u"The system save could not be written: ", String::FromUtf8(error.what())));
  };
  try {
    write();
  } catch (const IOException& error) {
    unwritten(error);
  } catch (const NotPermitException& error) {
    unwritten(error);
  }
}

// A page without the file of its times, or with a damaged one, is kept at every time.
AtlasPageTimes ReadPageTimes(const JarInflater& folder, int id) {
  const String file = AtlasFile(id, u"_times.txt");
  if (!folder.Exist(file)) return AtlasPageTimes::Always();
  try {
    return AtlasPageTimes::Parse(StringUtil::GetString(folder.GetData(file)));
  } catch (const FormatException& error) {
    Log::Info(error);
    return AtlasPageTimes::Always();
  }
}

int CountLoadingSteps() {
  const int atlases = MyConfig::LOAD_ATLAS ? std::ssize(R::Res::ImageAtlasSettings) : 0;
  return 1 + atlases + std::ssize(R::Res::kScreenPacks) + Data::num + std::ssize(R::Res::kParkPacks);
}

}  // namespace

BootForm::BootForm() : MyFormBase(AppData::FORMID_BOOT) {}

BootForm::~BootForm() = default;

bool BootForm::Init() {
  MyFormBase::Init();
  StartReadingAtlases();
  for (const std::span<const int> packs :
       {std::span<const int>(R::Res::kScreenPacks), std::span<const int>(R::Res::kParkPacks)}) {
    for (const int id : packs) {
      AppData::DisposeResource(id);
      AppData::SetResourceManager(id, nullptr);
    }
  }
  if (!velmo::Files::HoldDataFolder()) throw SavesFolderInUse(velmo::Files::DataFolder().string());
  OpenSystemSave();
  MarkUsedSlots();
  ApplyDefaults();

  apdat_.InitResourceManagerTable();
  apdat_.LoadResource(R::Res::LOAD);
  loadCnt_ = wait_ = 0;
  loadMax_ = CountLoadingSteps();
  if (Config::DEBUG) Log::Print(Concat(u"loadmax = ", loadMax_));
  bootSubForm_ = New<SubFormBootSub>();
  bootSubForm_->Init();
  SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);

  state_ = STATE_BOOT;
  oldUpdateTime_ = JSystem::CurrentTimeMillis();
  loaderRunning_ = true;
  ServeLoads(true);
  // A boot closed from outside, as by quitting, lets its loader end on its own.
  loader_.Start(this, [this] { Run(); });
  return true;
}

bool BootForm::Finish() {
  ServeLoads(false);
  bootSubForm_ = nullptr;
  return true;
}

// --- The saves

// A failed write here means the saves folder itself cannot be used (a file in its place, a folder that cannot be made
// or written), which no later step can get round.
void BootForm::OpenSystemSave() {
  try {
    try {
      first_ = !apdat_.LoadSystem();
      if (first_) InitApp();
    } catch (const Exception& error) {
      Log::Info(error);
      RecoverSystemSave();
    }
  } catch (const std::exception& error) {
    std::optional<WriteFailure> failure = WriteFailure::Of(error);
    if (!failure) throw;
    throw SavesFolderUnusable(std::move(*failure), Log::Describe(error).ToUtf8());
  }
}

void BootForm::InitApp() {
  RecordStore::CreateRecordStore();
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(kSaveStore);
  const int records = kLeadingRecords + kRecordsPerSlot * (AppData::SaveSlotsNum - 1);
  for (int record = 0; record < records; ++record) store->AddRecord(0);
  // What each of the two large records may hold.
  const int space = store->GetSizeAvailable() - RecordStore::GetRecordInfoSize();
  Log::Print(
      Concat(u"セーブデータ領域: ", space / 2, u" byte (", space / 2048, u".", space / 2 % 1024 * 100 / 1024, u" kb)"));
  apdat_.InitSystemSaveData();
  apdat_.SaveSystem();
}

void BootForm::RecoverSystemSave() {
  try {
    if (const Bytes backup = RecordStore::ReadRecord(kSaveStore, RSSYS_SYSSAVE_BACKUP); !backup.IsNullOrEmpty()) {
      AppData::MakeSystemSave()->Load(backup);
      apdat_.LoadSystem(backup);
      // Where the damaged record cannot be replaced, the backup stands in for it for this run.
      return WriteSystemSaveIfWritable([&] { RecordStore::WriteRecord(kSaveStore, RSSYS_SYSSAVE, backup); });
    }
  } catch (const Exception& error) {
    Log::Info(error);
  }
  // The first start made every record, so the kept copy is one that holds nothing yet. One that fails its checksum is
  // set aside by the write that replaces it.
  if (const SavedRecord broken = SavedRecord::Read(RSSYS_SYSSAVE); broken.IsWhole()) {
    if (!SavedRecord::Read(RSSYS_SYSSAVE_BROKEN).HoldsAnything()) {
      RecordStore::WriteRecord(kSaveStore, RSSYS_SYSSAVE_BROKEN, broken.GetBytes());
    }
  }
  apdat_.InitSystemSaveData();
  apdat_.SaveSystem();
}

// So that a park is found again after the system save has been lost, and named as it stands. A slot that holds
// anything is never shown as empty, and one whose last save cannot be read says so. A park that reads carries its own
// name, time and money, so the slot is described from it as its last save would have described it: the system save is
// written after the park, and a game that ended between the two, killed or by a power cut, left it naming the save
// before, or the park that a new one replaced, while Continue opens the park on disk.
void BootForm::MarkUsedSlots() {
  for (int slot = 0; slot < AppData::SaveSlotsNum; ++slot) {
    if (!apdat_.SaveDataExists(slot)) {
      const SavedRecord park = SavedRecord::Read(AppData::GetSaveRecordId(slot));
      if (!park.HoldsAnything() && !SavedRecord::Read(AppData::GetSaveBackupRecordId(slot)).HoldsAnything()) continue;
      apdat_.SetSaveDataExists(slot, true);
      if (!park.IsWhole()) {
        apdat_.MarkSaveDataDamaged(slot);
        continue;
      }
    }
    apdat_.DescribeSlotFromItsPark(slot);
  }
}

void BootForm::ApplyDefaults() {
  canvas_.SetKeyRepeatInterval(kKeyRepeatFrames);
  canvas_.SetKeyDoubleInterval(kKeyDoubleFrames);
  canvas_.SetJoystickKeyCode(KeyCode::None, KeyCode::None);
  Graphics::SetOutlineQuality(kOutlineQuality);
  Graphics::SetOutlineWidth(kOutlineWidth);
  if (first_) Config::ADMOB_ENABLE = MyConfig::ADMOB_ENABLE = false;
  ApplySoundLevel(SoundPlayer::TYPE_BGM, S::Int(SYSSAVEI_BGM_LEVEL));
  ApplySoundLevel(SoundPlayer::TYPE_SE, S::Int(SYSSAVEI_SE_LEVEL));
  IApplication::SetOrientation(S::Int(SYSSAVEI_SCREEN_ORIENTATION));
}

// --- Loading

void BootForm::Run() {
  const ScopeGuard ended([this] { loaderRunning_ = false; });
  try {
    IApplication::RunOnUiThread([] { S::Int(SYSSAVEI_VER) = std::max(S::Int(SYSSAVEI_VER), AppData::APPLI_VERSION); });
    state_ = STATE_LOAD;
    Load();
    if (state_ == STATE_ERROR) return;
    SaveSystemIfWritable();
    AnalyticsSender::RetrySendInstallReferrer();
    state_ = STATE_START_LOAD2;
  } catch (const std::exception& error) {
    Fail(error);
  }
}

// Everything has been read by now, so a full or read-only disk only keeps the version stamp from the disc until a
// later save succeeds.
void BootForm::SaveSystemIfWritable() {
  WriteSystemSaveIfWritable([this] { apdat_.SaveSystem(); });
}

void BootForm::Load() {
  apdat_.InitImageAnimations();
  ++loadCnt_;
  if (MyConfig::LOAD_ATLAS) QueueLoad([this, reading = atlasReading_] { LoadAtlases(*reading); });
  QueuePacks(R::Res::kScreenPacks);
  // The tables need none of the packs, so they are read while the workers load them.
  try {
    Data::Load(RecordStore::ReadRecord(kResourceStore, R::Res::XLS), loadCnt_);
  } catch (const std::exception&) {
    Log::Print(u"xls load err : index = -1, line = -1");
    throw;
  }
  WaitForQueuedLoads();
  if (state_ == STATE_ERROR) return;

  // Queued ahead of everything that the title does, so the loader need not wait for them.
  IApplication::RunOnUiThread(
      [] {
        Graphics::SetAutoTextLayout(true);
        Image::SetSourceImageValidateFrames(-1);
      },
      kQueueOnly);
}

// The pages of one boot's atlases, their hints and when each can be drawn, handed from the reader to the loader, which
// joins the reader first, with the files that the pages were made from, for their headers.
struct BootForm::AtlasReading {
  Ref<JThread> reader;
  List<Bytes> files;
  List<Ref<Texture>> pages;
  List<AtlasPageTimes> times;
  std::vector<ImageAtlas::Hint> hints;
  std::exception_ptr failure;
};

// Reading the atlas pages' files and hints needs nothing that the form sets up, so it begins before the saves are read.
// A page takes its size from its file's header, which is all that the packs need of it; its pixels stay in the file.
// Neither the boot screen nor the title draws from a page, so none is decoded here: the pages come back once a screen
// that may draw them is on top, as the save-slot list and the loading screen on the way to a park are, one at a time
// on a helper and sent to the GPU a slice a frame, or beside the park's load, as a page that has let its pixels go does
// (ImageAtlasManager::TendPages and SetClockAndReadyPages). A draw that comes first decodes its page itself.
void BootForm::StartReadingAtlases() {
  if (!MyConfig::LOAD_ATLAS) return;
  atlasReading_ = std::make_shared<AtlasReading>();
  atlasReading_->reader = New<JThread>([reading = atlasReading_] {
    try {
      const JarInflater folder(R::Res::FOLDER_LIST[R::Res::IMAGE_ATLAS]);
      for (int i = 0; i < std::ssize(R::Res::ImageAtlasSettings); ++i) {
        reading->files.Add(ReadAtlasPicture(i));
        reading->times.Add(ReadPageTimes(folder, R::Res::ImageAtlasSettings[i].id));
        reading->pages.Add(MakePage(i, reading->files[i]));
      }
      for (const auto& atlas : R::Res::ImageAtlasSettings) {
        reading->hints.push_back(
            ImageAtlas::ReadHint(StringUtil::GetString(folder.GetData(AtlasFile(atlas.id, u".txt")))));
      }
    } catch (const std::exception&) {
      reading->failure = std::current_exception();
    }
  });
  atlasReading_->reader->Start();
}

void BootForm::LoadAtlases(AtlasReading& reading) {
  const auto& settings = R::Res::ImageAtlasSettings;
  reading.reader->Join();
  if (reading.failure) std::rethrow_exception(reading.failure);
  const List<Bytes> files = std::exchange(reading.files, {});
  const List<Ref<Texture>> pages = std::exchange(reading.pages, {});
  const List<AtlasPageTimes> times = std::exchange(reading.times, {});
  std::vector<ImageAtlas::Hint> hints = std::exchange(reading.hints, {});
  // As many atlases to a visit to the main thread as a loading slice allows, in their order.
  ResourceManager::StartAsyncTask(ResourceManager::YieldTime(), [&](int i) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (i == std::ssize(settings)) {
      // Every pack comes after the atlases, so the packs' loads can tell alone which pictures they hold.
      AtlasHoldings::SetCurrent(std::make_shared<const AtlasHoldings>(AtlasHoldings::Take(atlases)));
      return false;
    }
    atlases.SetEnable(true);
    atlases.LoadImageAtlas(settings[i].id, Image::Load({.texture = pages[i]}, files[i]), std::move(hints[i]));
    atlases.SetPageTimes(settings[i].id, times[i]);
    ++loadCnt_;
    return true;
  });
}

void BootForm::QueueLoad(std::function<void()> load) {
  ++loadingCount_;
  // The load holds the form too, and is the last to when the boot has closed meanwhile, so it hands the form to the
  // frame keeper, which lets go of it on the main thread.
  ThreadPool::QueueThread([self = Ref<BootForm>(this), load = std::move(load)]() mutable {
    const ScopeGuard handBack([&self] { FrameKeeper::Keep(std::exchange(self, nullptr)); });
    try {
      if (self->state_ != STATE_ERROR) load();
    } catch (const std::exception& error) {
      self->Fail(error);
    }
    --self->loadingCount_;
  });
}

void BootForm::QueuePacks(std::span<const int> packs) {
  for (const int id : packs) {
    QueueLoad([this, id] {
      apdat_.LoadResource(id);
      ++loadCnt_;
    });
  }
}

void BootForm::WaitForQueuedLoads() {
  while (loadingCount_ > 0) JThread::Sleep(1);
}

// Called while the failure is being handled; the first one is kept for the support screen.
void BootForm::Fail(const std::exception& error) {
  if (!IApplication::IsTermination()) ReportSwallowed("BootForm", error);
  {
    const std::lock_guard lock(failureLock_);
    if (!e_) e_ = std::current_exception();
  }
  state_ = STATE_ERROR;
}

// --- Frames

bool BootForm::Update() {
  MyFormBase::Update();
  bootSubForm_->Update();
  if (state_ == STATE_ERROR) {
    ShowError();
  } else {
    for (int steps = StepsDue(); steps > 0; --steps) _update();
  }
  return true;
}

void BootForm::ServeLoads(bool serve) {
  if (serve == servingLoads_) return;
  if (serve) configuredFastLoader_ = Config::FAST_LOADER;
  Config::FAST_LOADER = serve || configuredFastLoader_;
  servingLoads_ = serve;
}

// While the loader runs, frames come as fast as they can, so the steps follow the clock.
int BootForm::StepsDue() {
  if (!loaderRunning_) return 1;
  formMan_.SetTargetFps(kLoadingFps);
  const int64_t steps = (JSystem::CurrentTimeMillis() - oldUpdateTime_) / kStepMillis;
  oldUpdateTime_ += steps * kStepMillis;
  return static_cast<int>(std::min<int64_t>(steps, kMostStepsPerFrame));
}

void BootForm::_update() {
  bootSubForm_->SetPrograss(DivideOrZero(loadCnt_ * 100, loadMax_));
  State state = state_;
  if (state == STATE_START_LOAD2 || state == STATE_LOAD2) formMan_.SetTargetFps(kLoadingFps);
  if (state == STATE_START_LOAD2) {
    state_ = STATE_LOAD2;
    QueuePacks(R::Res::kParkPacks);
  } else if (state == STATE_LOAD2 && loadingCount_ == 0) {
    // Loads after the start ask the atlases themselves, which may have changed by then.
    AtlasHoldings::SetCurrent(nullptr);
    ConnectForm::Reset();
    if (state_.compare_exchange_strong(state, STATE_WAIT)) ServeLoads(false);  // Unless the last pack has just failed.
  } else if (state == STATE_WAIT && ++wait_ == kFullGaugeSteps + 1) {
    formMan_.ChangeCurrentForm(New<SubFormTitleSub>());
  }
}

// The message stays up after the forms have gone, and the run ends when it is closed. A player who holds # while it
// comes up is taken to the support screen instead, with the failure. When the services have turned this copy of the
// game away, the message offers the site.
void BootForm::ShowError() {
  if (shownError_) return;
  shownError_ = true;
  ServeLoads(false);
  const String text = LT(u"読み込みに失敗しました。");
  const bool offersSite = Http::GetErrorCode() == Http::HTTP_NOMYMENU;
  const Ref<Dialog> dialog = New<Dialog>(offersSite ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, LT(u"ｴﾗｰ"));
  // What follows the tab is opened when the player agrees.
  dialog->SetText(offersSite ? Concat(text, u"\t", Config::URL_SITE) : text);
  // Read as the message comes up: a message that waits for its answer clears the keys.
  const bool toSupport = !offersSite && canvas_.CheckKeyState(Canvas::KEY_POUND);
  dialog->Show();
  if (!toSupport) {
    formMan_.RemoveAllForms();
    return;
  }
  std::exception_ptr failure;
  {
    const std::lock_guard lock(failureLock_);
    failure = e_;
  }
  try {
    std::rethrow_exception(failure ? failure : std::make_exception_ptr(Exception(text)));
  } catch (const std::exception& error) {
    apdat_.AddErrorLog(Concat(u"e:", String::FromUtf8(error.what()), u"\n"));
    SpForm::Show(error);
  }
}

bool BootForm::OnTouchEvent(TouchEvent& e) {
  if (!LoginForm::OnButtonTouch(e) || !Migration::OnTouchEvent(e) || !LanguageForm::OnButtonTouch(e)) return false;
  return MyFormBase::OnTouchEvent(e);
}

void BootForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (bootSubForm_) bootSubForm_->Draw(g);
}

}  // namespace merrow
