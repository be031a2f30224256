#include "framework/data/RecordStore.h"

#include "framework/app/Dialog.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/CRC64.h"
#include "framework/data/Compressor.h"
#include "framework/data/Config.h"
#include "framework/data/EncodeUtil.h"
#include "framework/data/Encrypter.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

constexpr int kSaveStore = 0;
constexpr int kResourceStore = 1;
constexpr int kRecordDigits = 3;
constexpr int kRecordsPerStore = 1000;
// With fewer entries than a system save and its slots, there is nothing to move between files and preferences.
constexpr int kFewestToMove = 4;
constexpr std::string_view kTestDataMark = "TEST";

// Calls `move(name, recordFileName)` for each name that is a record's number. One failure does not stop the others.
template <class Move>
void MoveRecords(const Array<String>& names, Move move) {
  if (!names || names.Length() < kFewestToMove) return;
  for (const String& name : names) {
    const std::optional<int> number = JInteger::TryParseInt(name);
    if (!number) continue;
    try {
      move(name, RecordStore::GetFileName(*number / kRecordsPerStore, *number % kRecordsPerStore));
    } catch (const Exception& error) {
      Log::Info(error);
    }
  }
}

bool CopyUnlessEmpty(Storage& storage, const String& from, const String& to) {
  const Bytes body = storage.Read(from);
  if (body.IsNullOrEmpty()) return false;
  storage.Write(to, body);
  return true;
}

}  // namespace

bool RecordStore::Setup() {
  rootStorage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  return true;
}

Ref<RecordStore> RecordStore::OpenRecordStore(int rsId, const String& assemblyName, const Bytes& encryptionKey) {
  return New<RecordStore>(rsId, assemblyName, encryptionKey);
}

RecordStore::RecordStore(int rsId) : rsId_(rsId), storage_(rootStorage_) {}

RecordStore::RecordStore(int rsId, const String& assemblyName, const Bytes& encryptionKey) : RecordStore(rsId) {
  encryptionKey_ = encryptionKey;
  if (!assemblyName.IsNullOrEmpty()) storage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName);
  if (Config::DEBUG && !Config::ENGINE_EDITOR && rsId == kSaveStore && !testDataDialog_ && GetNumRecords() == 0) {
    testDataDialog_ = true;
    OfferTestData();
  }
}

// A debug build may carry a set of saves to start from.
void RecordStore::OfferTestData() const {
  const Bytes file = Storage::Read(Storage::MEDIA_RESOURCE, false, u"save.bin");
  if (!file || !std::string(file.begin(), file.end()).starts_with(kTestDataMark)) return;

  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"確認");
  dialog->SetText(u"テストデータを使いますか？");
  dialog->Show([file](int button) {
    if (button != Dialog::BUTTON_YES) return;
    ByteArrayInputStream stream(file);
    stream.Skip(kTestDataMark.size());
    RecordStore target(kSaveStore);
    // The names hold their subfolders, so they start from the record folder itself.
    target.storage_ =
        New<Storage>(Storage::GetFolder(Storage::MEDIA_RECORDSTORE), Storage::MEDIA_RECORDSTORE, true, u"/");
    for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
      const String name = StreamUtil::ReadString(stream);
      target.WriteBody(name, StreamUtil::Read(stream, true));
    }
  });
}

bool RecordStore::IsResourceStore() const { return rsId_ == kResourceStore && resourceFiles_; }

void RecordStore::Scramble(const Bytes& body) const {
  encryptionKey_ ? Encrypter::Encode(body, encryptionKey_) : Encrypter::Encode(body);
}

Array<String> RecordStore::StoredNames() const {
  return usePreference_ ? VelmoPlugin::GetPreferenceKeys() : storage_->GetFiles();
}

Bytes RecordStore::ReadBody(const String& name) const {
  return usePreference_ ? VelmoPlugin::GetPreference(name) : storage_->Read(name);
}

void RecordStore::WriteBody(const String& name, const Bytes& body) {
  usePreference_ ? VelmoPlugin::PutPreference(name, body) : storage_->Write(name, body);
}

void RecordStore::DeleteBody(const String& name) {
  usePreference_ ? VelmoPlugin::RemovePreference(name) : storage_->Delete(name);
}

String RecordStore::GetFileName(int rsId, int rcId) {
  if (rsId != kResourceStore || !resourceFiles_) return Concat(rsId, StringUtil::Format(rcId, kRecordDigits, u'0'));
  const String& name = resourceFiles_[rcId];
  return name.EndsWith(u".dat") ? name : name + u".dat";
}

int RecordStore::GetNumRecords() const {
  if (IsResourceStore()) return 0;
  int count = 0;
  for (const String& name : StoredNames()) {
    if (name.IsEmpty() || name[0] != u'0' + rsId_) continue;
    if (const std::optional<int> number = JInteger::TryParseInt(StringUtil::WithoutExtension(name))) {
      count = std::max(count, *number % kRecordsPerStore + 1);
    }
  }
  return count;
}

bool RecordStore::ExistRecord(int rcId) const {
  if (IsResourceStore()) return true;
  const String name = GetFileName(rsId_, rcId);
  return usePreference_ ? ReadBody(name) != nullptr : storage_->Exists(name);
}

int RecordStore::AddRecord(int size) {
  if (IsResourceStore()) return -1;
  const int rcId = GetNumRecords();
  SetAsideUnlessReadable(rcId);
  WriteBody(GetFileName(rsId_, rcId), Bytes::Empty());
  return rcId;
}

int RecordStore::AddRecord(const Bytes& data) {
  if (IsResourceStore()) return -1;
  const int rcId = AddRecord(data.Length());
  WriteRecord(rcId, data);
  return rcId;
}

void RecordStore::WriteRecord(int rcId, const Bytes& data) { WriteRecord(rcId, Array<Bytes>{data}); }

void RecordStore::WriteRecord(int rcId, const Array<Bytes>& data) {
  if (IsResourceStore()) return;
  SetAsideUnlessReadable(rcId);
  Bytes payload = std::exchange(data[0], nullptr);
  const Bytes body(CRC64::SIZE + payload.Length());
  EncodeUtil::LongToByteAry(CRC64::GetValue(payload), body, true);
  std::ranges::copy(payload, body.begin() + CRC64::SIZE);
  payload = nullptr;
  Scramble(body);
  WriteBody(GetFileName(rsId_, rcId), body);
}

Bytes RecordStore::ReadRecord(int rcId) const {
  const String name = GetFileName(rsId_, rcId);
  if (IsResourceStore()) return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  const Bytes body = ReadBody(name);
  if (!body && !usePreference_ && storage_->Exists(name + u"/")) {
    throw IllegalFileException(Concat(u"A folder stands in place of record ", name));
  }
  if (body.IsNullOrEmpty()) return Bytes::Empty();
  if (body.Length() < CRC64::SIZE) throw IllegalFileException();

  Scramble(body);
  const Bytes payload = body.Slice(CRC64::SIZE, body.Length() - CRC64::SIZE);
  if (EncodeUtil::ByteAryToLong(body, true) != CRC64::GetValue(payload)) throw IllegalFileException();
  return payload;
}

// A record that is not whole, or not a file at all, may still be mended by hand, so it is never written over. In
// preference mode a record is a value and always whole.
void RecordStore::SetAsideUnlessReadable(int rcId) {
  if (usePreference_) return;
  bool refused = false;
  try {
    ReadRecord(rcId);
    return;
  } catch (const NotPermitException& error) {
    Log::Info(error);
    refused = true;
  } catch (const Exception& error) {
    Log::Info(error);
  }
  const String name = GetFileName(rsId_, rcId);
  String aside = kDamagedFolder + name;
  for (int copy = 2; !storage_->Move(name, aside); ++copy) aside = Concat(kDamagedFolder, name, u'-', copy);
  Log::Print(Concat(u"Record ", name, u" could not be read and was set aside as ", aside));
  // A damaged record is told of where it is loaded; one that the system would not let the game read may be whole, and
  // the player hears where it went.
  const std::lock_guard lock(refusedMutex_);
  const String& folder = storage_->Folder();
  if (refused && refusedAside_.IsNull()) refusedAside_ = Concat(folder, folder.EndsWith(u"/") ? u"" : u"/", aside);
}

String RecordStore::TakeRefusedAside() {
  const std::lock_guard lock(refusedMutex_);
  return std::exchange(refusedAside_, nullptr);
}

void RecordStore::RemoveLastRecord() {
  if (const int count = GetNumRecords(); count > 0) DeleteBody(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
  if (IsResourceStore()) return;
  for (const String& name : StoredNames()) DeleteBody(name);
}

void RecordStore::WriteRecord(int rsId, int rcId, const Bytes& data) { OpenRecordStore(rsId)->WriteRecord(rcId, data); }

Bytes RecordStore::ReadRecord(int rsId, int rcId) { return OpenRecordStore(rsId)->ReadRecord(rcId); }

int RecordStore::GetRecordSize(int rcId) const {
  if (IsResourceStore()) return 0;
  const String name = GetFileName(rsId_, rcId);
  if (!usePreference_) return storage_->GetSize(name);
  const Bytes body = ReadBody(name);
  return body ? body.Length() : -1;
}

void RecordStore::RegistResource(int id, const String& file) {
  if (!resourceFiles_ || id >= resourceFiles_.Length()) {
    const Array<String> grown(id + 1);
    if (resourceFiles_) std::ranges::copy(resourceFiles_, grown.begin());
    resourceFiles_ = grown;
  }
  resourceFiles_[id] = file;
}

int RecordStore::CreateResource(const String& file) {
  const int id = resourceFiles_ ? resourceFiles_.Length() : 0;
  RegistResource(id, file);
  return id;
}

String RecordStore::GetResourceFile(int id) {
  return resourceFiles_ && id < resourceFiles_.Length() ? resourceFiles_[id] : nullptr;
}

void RecordStore::SetPreferenceMode(bool use) { usePreference_ = use && Config::IsAndroidDevice(); }

void RecordStore::PreferencesToFile() {
  if (usePreference_) return;
  MoveRecords(VelmoPlugin::GetPreferenceKeys(), [](const String& key, const String& record) {
    const Bytes body = VelmoPlugin::GetPreference(key);
    if (!body.IsNullOrEmpty() && !rootStorage_->Exists(record)) rootStorage_->Write(record, body);
    VelmoPlugin::RemovePreference(key);
  });
}

void RecordStore::FileToPreferences() {
  if (!usePreference_) return;
  MoveRecords(rootStorage_->GetFiles(), [](const String& file, const String& record) {
    const Bytes body = rootStorage_->Read(file);
    if (!body.IsNullOrEmpty() && !VelmoPlugin::GetPreference(record)) VelmoPlugin::PutPreference(record, body);
    rootStorage_->Delete(file);
  });
}

Bytes RecordStore::ReadAllRecords(const Array<int>& exclude, bool compress) {
  const Ref<RecordStore> store = OpenRecordStore(kSaveStore);
  ByteArrayOutputStream records;
  const int count = store->GetNumRecords();
  for (int rcId = 0; rcId < count; ++rcId) {
    if (exclude && exclude.Contains(rcId)) continue;
    StreamUtil::WriteInt(records, rcId);
    StreamUtil::Write(records, store->ReadRecord(rcId), true);
  }

  ByteArrayOutputStream block;
  StreamUtil::WriteBoolean(block, compress);
  StreamUtil::Write(block, compress ? Compressor::Compress(records.ToByteArray()) : records.ToByteArray());
  return block.ToByteArray();
}

void RecordStore::WriteAllRecords(const Bytes& data) {
  ByteArrayInputStream block(data);
  const bool compressed = StreamUtil::ReadBoolean(block);
  const Bytes rest = StreamUtil::Read(block);

  Dictionary<int, Bytes> records;
  for (ByteArrayInputStream stream(compressed ? Compressor::Expand(rest) : rest); stream.Available() > 0;) {
    const int rcId = StreamUtil::ReadInt(stream);
    const Bytes payload = StreamUtil::Read(stream, true);
    if (rcId < 0 || rcId >= kRecordsPerStore || !payload) throw IllegalFileException(Concat(u"bad record ", rcId));
    records.Set(rcId, payload);
  }

  const Ref<RecordStore> store = OpenRecordStore(kSaveStore);
  for (const auto& [rcId, payload] : records) {
    // Counted here and not asked again: during a replay the store does not grow.
    for (int gap = store->GetNumRecords(); gap < rcId; ++gap) {
      store->WriteBody(GetFileName(kSaveStore, gap), Bytes::Empty());
    }
    store->WriteRecord(rcId, payload);
  }
}

bool RecordStore::IsSupportsBackup() {
  return !usePreference_ &&
         (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

String RecordStore::GetBackupFileName(int rsId, int rcId) {
  const String name = GetFileName(rsId, rcId);
  return name.Insert(StringUtil::WithoutExtension(name).Length(), u"_backup");
}

bool RecordStore::Backup(int rsId, int rcId) {
  return IsSupportsBackup() && CopyUnlessEmpty(*rootStorage_, GetFileName(rsId, rcId), GetBackupFileName(rsId, rcId));
}

bool RecordStore::Restore(int rsId, int rcId) {
  if (!ExistBackup(rsId, rcId)) return false;
  const String backup = GetBackupFileName(rsId, rcId);
  if (!CopyUnlessEmpty(*rootStorage_, backup, GetFileName(rsId, rcId))) return false;
  rootStorage_->Delete(backup);
  return true;
}

bool RecordStore::ExistBackup(int rsId, int rcId) {
  return IsSupportsBackup() && rootStorage_->Exists(GetBackupFileName(rsId, rcId));
}

}  // namespace velmo
