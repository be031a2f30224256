#include <optional>
#include <span>

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveBackup.h"
#include "park/state/SaveIndex.h"
#include "park/state/SavedRecord.h"
#include "park/util/Format.h"
#include "park/util/Lib.h"
#include "platform/Files.h"

namespace merrow {
namespace {

constexpr AppData::SaveSlotInfo kSlots[AppData::SaveSlotsNum] = {
    {RSSYS_SAVE1, RSSYS_SAVE1_BACKUP, SYSSAVEI_SAVE1_EXISTS, SYSSAVES_SAVE1_DESCRIPTION, SYSSAVEL_SAVE1_MONEY},
    {RSSYS_SAVE2, RSSYS_SAVE2_BACKUP, SYSSAVEI_SAVE2_EXISTS, SYSSAVES_SAVE2_DESCRIPTION, SYSSAVEL_SAVE2_MONEY},
    {RSSYS_SAVE3, RSSYS_SAVE3_BACKUP, SYSSAVEI_SAVE3_EXISTS, SYSSAVES_SAVE3_DESCRIPTION, SYSSAVEL_SAVE3_MONEY},
};

const AppData::SaveSlotInfo& Slot(int slot) { return AppData::SaveSlotInfo::GetSaveSlotInfo(slot); }

// When in its park a slot was saved, as its line says it: the year counted from 1.
struct SlotTime {
  int year, season, hour, minute;
};

constexpr char16_t kLineBreak[] = u"<br>";
constexpr char16_t kDamagedWords[] = u"読み込めないセーブデータ";

// A slot's line is stored in the game's own words and translated as it is shown, so that a park saved in one language
// reads in the one in use.
String Describe(const String& name, const SlotTime& time, bool translated) {
  const auto words = [translated](const String& text) { return translated ? LT(text) : text; };
  // Backwards, so that braces in the park's name are not taken for a placeholder.
  return words(u"{0}<br>{1}年{2} {3}:{4}")
      .Replace(u"{4}", Format(time.minute, 2, u'0'))
      .Replace(u"{3}", Concat(time.hour))
      .Replace(u"{2}", words(AppData::GetSeasonName(time.season)))
      .Replace(u"{1}", Concat(time.year))
      .Replace(u"{0}", name);
}

String Describe(const Property& save) {
  const int time = save.ints[SAVEI_TIME];
  const SlotTime when{save.ints[SAVEI_YEAR] + 1, save.ints[SAVEI_SEASON], Lib::ConvertTimeToHour(time),
                      Lib::ConvertTimeToMinute(time) % 60};
  return Describe(Concat(save.strs[SAVES_NAME]), when, /*translated=*/false);
}

// The time of a line stored in the game's words, as "1年夏 8:05"; none for another text, such as a line that an older
// version stored already translated.
std::optional<SlotTime> ReadSlotTime(const String& text) {
  const int yearEnd = text.IndexOf(u'年');
  const int seasonEnd = text.IndexOf(u' ', yearEnd + 1);
  const int colon = text.IndexOf(u':', seasonEnd + 1);
  if (yearEnd < 1 || seasonEnd < 0 || colon < 0 || text.Length() - colon - 1 != 2) return std::nullopt;
  const std::optional<int> year = JInteger::TryParseInt(text.Substring(0, yearEnd));
  const std::optional<int> hour = JInteger::TryParseInt(text.Substring(seasonEnd + 1, colon - seasonEnd - 1));
  const std::optional<int> minute = JInteger::TryParseInt(text.Substring(colon + 1));
  const String seasonName = text.Substring(yearEnd + 1, seasonEnd - yearEnd - 1);
  int season = 0;
  while (season < AppConstants::SEASON_END && AppData::GetSeasonName(season) != seasonName) ++season;
  if (!year || !hour || !minute || season == AppConstants::SEASON_END) return std::nullopt;
  return SlotTime{*year, season, *hour, *minute};
}

// FNV-1a: a record written anew from an unchanged park gives the same bytes, and any change gives other ones.
uint64_t Fingerprint(std::span<const uint8_t> record) {
  constexpr uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffsetBasis;
  for (const uint8_t byte : record) hash = (hash ^ byte) * kPrime;
  return hash;
}

void BackupSaveGame(int slot) {
  BackUpRecord(Slot(slot).SaveRecordId, Slot(slot).SaveBackupRecordId, *AppData::MakeParkSave());
}

}  // namespace

// --- The summaries

const AppData::SaveSlotInfo& AppData::SaveSlotInfo::GetSaveSlotInfo(int slot) {
  return kSlots[Clamp(slot, 0, SaveSlotsNum - 1)];
}

int AppData::SaveSlotInfo::FindSlot(int recordId) {
  for (int slot = 0; slot < SaveSlotsNum; ++slot) {
    if (kSlots[slot].SaveRecordId == recordId || kSlots[slot].SaveBackupRecordId == recordId) return slot;
  }
  return -1;
}

bool AppData::SaveDataExists(int slot) const {
  return sysSave_->ints[Slot(slot).SaveDataExistFlagSystemSaveIntId] == YES;
}

void AppData::SetSaveDataExists(int slot, bool exists) {
  sysSave_->ints[Slot(slot).SaveDataExistFlagSystemSaveIntId] = exists ? YES : NO;
}

String AppData::GetSaveDataDescription(int slot) const {
  const String& stored = sysSave_->strs[Slot(slot).SaveDataDescriptionSystemSaveStrId];
  const int split = stored.IsNullOrEmpty() ? -1 : stored.LastIndexOf(kLineBreak);
  if (split < 0) return stored.IsNullOrEmpty() ? stored : LT(stored);
  const std::optional<SlotTime> time = ReadSlotTime(stored.Substring(split + String(kLineBreak).Length()));
  return time ? Describe(stored.Substring(0, split), *time, /*translated=*/true) : stored;
}

String AppData::LastSaveTime() const {
  if (!parkIsInItsSlot_) return String();
  const String line = GetSaveDataDescription(currentSaveSlot_);
  const int split = line.IsNullOrEmpty() ? -1 : line.LastIndexOf(kLineBreak);
  return split < 0 ? String() : line.Substring(split + String(kLineBreak).Length());
}

// Packs the park as a save would, but leaves its time of saving as the last save set it.
bool AppData::IsParkAsLastSaved() const {
  if (!parkIsInItsSlot_ || !lastSaveFingerprint_ || !world_) return false;
  ByteArrayOutputStream record;
  save_->ToByteArray(record, [this](int blob, OutputStream& os) { PackSaveInternal(blob, os); });
  return Fingerprint(record.Contents()) == *lastSaveFingerprint_;
}

void AppData::EmptySaveDataDescription(int slot) {
  sysSave_->strs[Slot(slot).SaveDataDescriptionSystemSaveStrId] = u"";
}

String AppData::DamagedSaveDescription() { return LT(kDamagedWords); }

void AppData::MarkSaveDataDamaged(int slot) {
  sysSave_->strs[Slot(slot).SaveDataDescriptionSystemSaveStrId] = kDamagedWords;
}

void AppData::SetSaveDataDescription(int slot, const Property* save) {
  if (!save) save = save_.Get();
  if (save) sysSave_->strs[Slot(slot).SaveDataDescriptionSystemSaveStrId] = Describe(*save);
}

int64_t AppData::GetSaveDataMoney(int slot) const { return sysSave_->lngs[Slot(slot).SaveDataMoneySystemSaveLngId]; }

void AppData::SetSaveDataMoney(int slot, const Property* save) {
  if (!save) save = save_.Get();
  if (save) sysSave_->lngs[Slot(slot).SaveDataMoneySystemSaveLngId] = save->lngs[SAVEL_MONEY];
}

bool AppData::DescribeSlotFromItsPark(int slot) {
  const Ref<Property> saved = MakeParkSave();
  if (!SavedRecord::Read(GetSaveRecordId(slot)).LoadsInto(*saved)) return false;
  SetSaveDataDescription(slot, saved.Get());
  SetSaveDataMoney(slot, saved.Get());
  return true;
}

// --- Saving

void AppData::ReserveAutoSave() {
  autoSave_ = true;
  Log::Print(u"オートセーブ予約");
}

void AppData::OnSaveGame(bool automatic) {
  try {
    RunSave(automatic);
  } catch (const std::bad_alloc&) {
    Log::Print(u"------ oom save ------");
    Lib::AllUnuseImage();
    Lib::Gc();
    RunSave(automatic);
  }
}

void AppData::RunSave(bool automatic) {
  const int slot = currentSaveSlot_;
  // The park plays on while a worker writes it, so the summary comes from a copy taken with the packing.
  const auto packed = New<Property>();
  const auto prePack = [this, packed] {
    PrePackSave();
    CopyProperty(*packed, *save_);
  };
  // An automatic save first keeps the old one as its backup. That touches only files, so it is done by the writer,
  // just before the new save replaces the old, and the park does not stand still for it. A new park's first save
  // finds another park in the slot, or none, and leaves it no backup, so that going back never brings a park that the
  // player has replaced.
  const bool firstOfPark = !parkIsInItsSlot_;
  const auto postSave = [this, slot, packed, automatic, firstOfPark](const Bytes& data) {
    // A saves folder deleted or put back while the park is open has lost its mark, and a game started on it since
    // may have saved over the slot: the park is then never written over that game's.
    if (!velmo::Files::HoldDataFolder()) throw IOException(u"Another game that is running uses the saves folder");
    if (firstOfPark) {
      RecordStore::WriteRecord(RS_SYSTEM, GetSaveBackupRecordId(slot), Bytes::Empty());
    } else if (automatic) {
      BackupSaveGame(slot);
    }
    RecordStore::WriteRecord(RS_SYSTEM, GetSaveRecordId(slot), data);
    const uint64_t fingerprint = Fingerprint(data.Span());
    IApplication::RunOnUiThread([&] {
      parkIsInItsSlot_ = true;
      lastSaveFingerprint_ = fingerprint;
      lastSaveWasAutomatic_ = automatic;
      UpdateSlotSummary(slot, *packed, data.Length());
    });
  };

  // With no application there is no end of the frame to wait for.
  const bool inBackground = automatic && IApplication::TryGetInstance();
  SaveGame(
      inBackground, save_, [this](int blob, OutputStream& os) { PackSaveInternal(blob, os); }, nullptr, postSave,
      prePack, nullptr,
      Config::DEBUG);
}

void AppData::PrePackSave() {
  Int(SAVEI_SAVEDATA_VERSION) = SAVEDATA_VERSION;
  Int(SAVEI_SAVEDATA_APPLI_VERSION) = APPLI_VERSION;
  Long(SAVEL_SAVEDATA_DATE) = GetTimeMillis();
}

void AppData::UpdateSlotSummary(int slot, const Property& saved, int byteCount) {
  sysSave_->lngs[SYSSAVEL_BEGIN_TIME_MILLIS] = GetTimeMillis();
  Log::Print(Concat(u"save data version = ", saved.ints[SAVEI_SAVEDATA_VERSION]));
  SetSaveDataExists(slot, true);
  SetSaveDataDescription(slot, &saved);
  SetSaveDataMoney(slot, &saved);
  sysSave_->ints[SYSSAVEI_LAST_SAVE_SLOT] = slot;

  const int year = saved.ints[SAVEI_YEAR];
  const int month = saved.ints[SAVEI_MONTH];
  Property& summary = GetSysGame(slot);
  summary.ints[SYSGAMESAVEI_SAVE_DATE] = year * 10000 + month * 100 + saved.ints[SAVEI_WEEK];
  summary.ints[SYSGAMESAVEI_SAVE_YEAR] = year;
  summary.ints[SYSGAMESAVEI_SAVE_MONTH] = month;
  summary.strs[SYSGAMESAVES_SAVE_MONEY] = Concat(saved.lngs[SAVEL_MONEY]);
  SaveSystem();

  if (!Config::PRINT) return;
  Log::Print(Concat(u"save:", byteCount, u"byte (", byteCount / 1024, u".", byteCount % 1024 * 100 / 1024, u"kb)"));
  Log::Print(Concat(u"save count max = ", ++saveLine_));
}

void AppData::DeleteGame(int slot) {
  // A save still on its way would bring the park back.
  if (slot == currentSaveSlot_) CancelAutoSave();
  SetSaveDataExists(slot, false);
  EmptySaveDataDescription(slot);
  SetSaveDataMoney(slot, MakeParkSave().Get());
  SaveSystem();
  RecordStore::WriteRecord(RS_SYSTEM, GetSaveRecordId(slot), Bytes::Empty());
  RecordStore::WriteRecord(RS_SYSTEM, GetSaveBackupRecordId(slot), Bytes::Empty());
}

}  // namespace merrow
