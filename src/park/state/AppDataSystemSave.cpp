/*
 * Builds, loads and stores the system save, which holds settings, high scores, a summary for each
 * slot and the error log. MakeSystemSave gives the default layout, LoadSystem loads stored bytes
 * into such a default, and OnSaveSystem writes sysSave_ out. The accessors use sysSave_ without a
 * check, so InitSystemSaveData or a successful LoadSystem must come before them.
 */
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveBackup.h"
#include "park/state/SaveIndex.h"
#include "park/state/TakeData.h"

namespace merrow {
namespace {

constexpr int kMaxErrorLogLength = 8192;
constexpr int kFullVolume = 5;

// Those not listed start at 0.
constexpr std::pair<SystemInt, int> kDefaultInts[] = {
    {SYSSAVEI_VER, AppData::APPLI_VERSION},
    {SYSSAVEI_BGM_LEVEL, kFullVolume},
    {SYSSAVEI_SE_LEVEL, kFullVolume},
    {SYSSAVEI_SCREEN_ORIENTATION, -1},
    {SYSSAVEI_PADMODE, 1},
    {SYSSAVEI_FIRST_VERSION, -1},
    {SYSSAVEI_HIGHSCORE_NEW_RECORD, 1},
    {SYSSAVEI_IMAGE_ATLAS_ENABLE, 1},
    {SYSSAVEI_INTERSTITIAL_AD_ENABLE_2, 1},
    {SYSSAVEI_DRAW, AppData::DRAW_LOW},
    {SYSSAVEI_SAVE1_EXISTS, AppData::NO},
    {SYSSAVEI_SAVE2_EXISTS, AppData::NO},
    {SYSSAVEI_SAVE3_EXISTS, AppData::NO},
    {SYSSAVEI_SCREEN, 1},
    {SYSSAVEI_ZOOM_OUT, 1},
    {SYSSAVEI_RESERVED, 1},
    {SYSSAVEI_HIGH_SPEED_MODE_UNLOCKED, AppData::NO},
};

Ref<Property> MakeSlotSummary() {
  const auto summary = New<Property>();
  summary->ints = {-1, 0, 0, 0, 999};
  summary->strs = {u"", u"0"};
  return summary;
}

}  // namespace

Ref<Property> AppData::MakeSystemSave() {
  const auto save = New<Property>();
  save->ints = Array<int>(SYSSAVEI_END, 0);
  // The arrays are filled with 0 first, so the table needs only the other values and those worth
  // spelling out.
  for (const auto& [index, value] : kDefaultInts) save->ints[index] = value;
  save->lngs = Array<int64_t>(SYSSAVEL_END, 0);
  save->strs = Array<String>(SYSSAVES_END, u"");
  save->strs[SYSSAVES_HIGHSCORE_NAME] = save->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = u"記録がありません";
  save->bins = Array<Bytes>(SYSSAVEB_END, Bytes::Empty());
  save->pros = Array<Ref<Property>>(SYSSAVEP_END);
  // Each entry gets a summary of its own; a shared one would show a change to one slot in all of
  // them.
  for (Ref<Property>& summary : save->pros) summary = MakeSlotSummary();
  return save;
}

void AppData::InitSystemSaveData() {
  sysSave_ = MakeSystemSave();
  // Both the setting and the platform's prefix must match. Only the effects go to level 0; the
  // music keeps its default.
  const bool startsMuted = Config::MUTE_SE && platform_.View().starts_with(u"ap");
  if (startsMuted) sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
}

bool AppData::LoadSystem(const Bytes& data) {
  Bytes stored = data;
  // Null data means that the record is read from the store. An empty store returns false and
  // leaves sysSave_ as it was.
  if (!stored) {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (store->GetNumRecords() == 0) return false;
    stored = store->ReadRecord(RSSYS_SYSSAVE);
  }
  // It takes over only once it has loaded whole.
  const Ref<Property> loaded = MakeSystemSave();
  loaded->Load(stored);
  sysSave_ = loaded;
  return true;
}

void AppData::OnSaveSystem() {
  // Held to the end, so that the backup, the packing and the writing of one save are not mixed
  // with those of another thread.
  const std::lock_guard lock(SaveSystemLockObj_);
  // This must come before ToByteArray, or the record would carry an older take. Without a take the
  // stored bytes stay as they are.
  if (take_) {
    ByteArrayOutputStream carried;
    take_->Serialize(carried);
    sysSave_->bins[SYSSAVEB_TAKE] = carried.ToByteArray();
  }
  // Done before the write below, which replaces the record that the backup is made from.
  BackUpRecord(RSSYS_SYSSAVE, RSSYS_SYSSAVE_BACKUP, *MakeSystemSave());

  // A reference into sysSave_, so the version set here is part of the bytes packed next. Only -1,
  // the default, is replaced: later versions of the game keep the first number.
  int& firstVersion = sysSave_->ints[SYSSAVEI_FIRST_VERSION];
  if (firstVersion == -1) firstVersion = APPLI_VERSION;
  const Bytes data = sysSave_->ToByteArray();
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, data);
  Log::Print(Concat(u"system save size = ", data.Length(), u"byte"));
}

void AppData::AddErrorLog(const String& text) {
  String& log = sysSave_->strs[SYSSAVES_ERROR];
  log += text;
  // Cuts the oldest text at the front: a log of 8500 loses its first 308 and keeps the last 8192.
  if (log.Length() > kMaxErrorLogLength) log = log.Substring(log.Length() - kMaxErrorLogLength);
  try {
    SaveSystem();
  } catch (const Exception& error) {
    Log::Info(error);  // Reporting one error must not raise another.
  }
}

int64_t AppData::GetHighScore() const { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
int64_t AppData::GetNetHighScore() const { return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE]; }
int64_t AppData::GetMoneyHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
int64_t AppData::GetMoneyNetHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE]; }
// The setters change only the save in memory; the value reaches the store with the next system
// save.
void AppData::SetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
void AppData::SetNetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score; }
void AppData::SetMoneyHighScore(int64_t money) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = money; }
void AppData::SetMoneyNetHighScore(int64_t money) { sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = money; }
int64_t AppData::GetPlayTimeMillis() const { return sysSave_->lngs[SYSSAVEL_PLAY_TIME_MILLIS]; }
bool AppData::IsHighSpeedModeUnlocked() const { return sysSave_->ints[SYSSAVEI_HIGH_SPEED_MODE_UNLOCKED] == YES; }
// Any value other than AUTO_SAVE_HIGH counts as off.
bool AppData::IsAutoSaveOn() const { return sysSave_->ints[SYSSAVEI_AUTO_SAVE] == AUTO_SAVE_HIGH; }
bool AppData::IsEventCut() const { return sysSave_->ints[SYSSAVEI_EVENT_CUT] == EVENT_CUT_ON; }

}  // namespace merrow
