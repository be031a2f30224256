/*
 * Carries out the support transfer on the worker and puts a received file into the record store on
 * the main thread. Run picks an upload or a download by state_ and turns a failure into succeed_
 * and errorCode_, which the main thread reads after working_ is cleared. An upload sends the
 * inquiry text and then the save stream; a download asks for the size and then for the pieces.
 * Both take finished pieces off task_ one at a time, so a retry starts at the first one left.
 * ReadReceived parses the layout that MakeDataStream writes, so the two must change together.
 */
#include <algorithm>
#include <iterator>
#include <span>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JLocale.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "framework/base/StringEx.h"
#include "framework/data/StringUtil.h"
#include "framework/services/Http.h"
#include "framework/text/Language.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Lib.h"
#include "screens/online/SpForm.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

constexpr int kStartDelayMillis = 100;
constexpr uint8_t kStreamMark[] = {'s', 'a', 'v', 'e', '0'};
// 5 bytes of mark, 1 of platform and 1 of kind; ReadReceived skips the first 6 and reads the
// seventh.
constexpr int kHeaderBytes = 7;  // The mark, the platform and the kind.
// Both have the top bit set, so that as signed bytes they are negative (-2 and -1) and cannot be
// mistaken for a save id.
constexpr int kKindAll = 0xFE, kKindSystem = 0xFF;
constexpr int kSlotRecord = RSSYS_SAVE1;
// Ten ids for each kind of save, by slot: the manual saves, then the automatic ones.
constexpr int kIdsForEachKind = 10;
// With ten ids for each kind, the automatic saves have 10 to 19.
constexpr int kAutoSaveIdFirst = kIdsForEachKind, kAutoSaveIdLast = 2 * kIdsForEachKind - 1;
constexpr int kScratchPads = 2;
constexpr int kMillisPerSecond = 1000, kSecondsPerMinute = 60, kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
// An answer that begins so is a refusal, with the service's code on its second line and its text on the third.
constexpr uint8_t kRefusalMark[] = {'N', 'G'};
constexpr int kRefusalCodeLine = 1, kRefusalTextLine = 2;
// A received file that begins with the stream's mark without its version is a stream, and otherwise a bare save.
constexpr int kMarkWithoutVersion = std::size(kStreamMark) - 1;

// The failure of an "NG" answer, whose code and text the support service chose.
class RefusedException : public IOException {
 public:
  using IOException::IOException;
};

// Names what was chosen, for the inquiry text. Slots count from 1 here: id 3 gives "save4", and id
// 12 gives 12 % 10 + 1 = 3, so "auto3".
String KindLine(int commandId) {
  if (commandId == SpForm::kSendAll) return u"all";
  if (commandId == SpForm::kSendSystem) return u"system";
  const int slot = commandId % kIdsForEachKind + 1;
  return Concat(commandId >= kAutoSaveIdFirst && commandId <= kAutoSaveIdLast ? u"auto" : u"save", slot);
}

String LanguageName() {
  switch (Language::Get()) {
    case Language::JAPANESE:
      return u"Japanese";
    case Language::ENGLISH:
      return u"English";
    default:
      return u"Other";
  }
}

// Null when the slot-1 save cannot be read.
Ref<Property> ReadSlotOne() {
  try {
    const Bytes data = RecordStore::ReadRecord(RS_SYSTEM, kSlotRecord);
    // An empty record is treated like an unreadable one, so callers have a single case to handle.
    if (data.IsNullOrEmpty()) return nullptr;
    const Ref<Property> save = AppData::MakeParkSave();
    save->Load(data);
    save->DisposeBin();
    return save;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Null data and data shorter than the mark do not match, so callers need no check of their own.
bool StartsWith(const Bytes& data, std::span<const uint8_t> mark) {
  return data && data.Length() >= static_cast<int>(mark.size()) && std::equal(mark.begin(), mark.end(), data.begin());
}

bool IsNg(const Bytes& reply) { return StartsWith(reply, kRefusalMark); }

// --- What a download brings: records to write, each checked before anything is written


void CheckLoads(int record, const Bytes& data) {
  // An empty record holds nothing to load, and is accepted as it is.
  if (data.IsNullOrEmpty()) return;
  const bool system = record == RSSYS_SYSSAVE;
  // Records that belong neither to the system save nor to a slot have no format known here, so
  // they pass.
  if (!system && AppData::SaveSlotInfo::FindSlot(record) < 0) return;
  const int slot = AppData::SaveSlotInfo::FindSlot(record);
  if (!system && AppData::GetSaveRecordId(slot) != record) return;  // A backup goes over unchecked.
  const Ref<Property> into = system ? AppData::MakeSystemSave() : AppData::MakeParkSave();
  into->Load(data);
}

}  // namespace

// --- Worker

void SpForm::Run() {
  try {
    JThread::Sleep(kStartDelayMillis);
  } catch (const std::exception&) {
    // A stop during the pause is no failure of the transfer.
  }
  // A retry comes through here again. Without the reset, a bare "NG" with no code line would leave
  // the last try's code standing.
  errorCode_ = kNoErrorCode;
  errorText_ = nullptr;
  try {
    if (state_ == STATE_SEND) SendData(false);
    if (state_ == STATE_SEND_LIGHT) SendData(true);
    if (state_ == STATE_RECV) Download();
    succeed_ = true;
  } catch (const std::exception& error) {
    succeed_ = false;
    // RequestPiece has already stored the service's code and text for a refusal. Http's values
    // would replace them, and UpdateReceiving could no longer recognise kErrorNoSuchData.
    if (!dynamic_cast<const RefusedException*>(&error)) {
      errorCode_ = Http::GetErrorCode();
      errorText_ = Http::GetErrorUrl();
    }
    if (Config::PRINT) Log::Info(u"SpForm", error);
  }
  // Nothing may follow this: as soon as it is false, the main thread reads the results and may
  // start the worker again.
  working_ = false;
}

String SpForm::MakeInfoText(int commandId, const String& failedRead) {
  // The system save and the park's clock belong to the main thread, which goes on with its frames meanwhile.
  struct Standing {
    int firstVersion;
    String error, saveError;
    int64_t playMillis;
  };
  // The worker waits here for the copy, and from then on uses only its own values.
  const Standing standing = IApplication::RunOnUiThread([] {
    AppData& apdat = AppData::GetInstance();
    const Property& system = *apdat.sysSave_;
    return Standing{system.ints[SYSSAVEI_FIRST_VERSION], system.strs[SYSSAVES_ERROR], system.strs[SYSSAVES_SAVE_ERROR],
                    apdat.GetPlayTimeMillis()};
  });
  const Ref<Property> slot = ReadSlotOne();
  const int64_t seconds = standing.playMillis / kMillisPerSecond;
  List<String> lines{
      Concat(u"dev=", Config::GetPlatform()),
      Concat(u"language=", LanguageName()),
      Concat(u"pkg=", IApplication::GetPackageName()),
      Concat(u"first", standing.firstVersion),
      Concat(u"ver", kVersion, u",", slot ? u"" : u"e"),
      Concat(u"savever=", slot ? Concat(slot->ints[SAVEI_SAVEDATA_APPLI_VERSION]) : String(u"")),
      Concat(u"savedate=",
             slot ? Lib::FormatDateString(slot->lngs[SAVEL_SAVEDATA_DATE], u"yyyy-MM-dd HH:mm:ss") : String(u"")),
      Concat(u"err=", standing.error),
      Concat(u"saveErr=", standing.saveError),
      KindLine(commandId),
      Concat(u"playTime=", seconds / kSecondsPerHour, u":", seconds / kSecondsPerMinute % kMinutesPerHour, u":",
             seconds % kSecondsPerMinute),
  };
  // Null means that no read failed; the line appears only when MakeDataStream had to fall back to
  // the whole store.
  if (!failedRead.IsNull()) lines.Add(Concat(u"failed-read[", failedRead, u"]"));
  return String::Join(u"\n", lines);
}

// Writes the mark, the platform, the kind and then the records of that kind. When the save of a
// slot id cannot be read, it sends the whole store instead and leaves the reason in failedRead.
Bytes SpForm::MakeDataStream(int commandId, String& failedRead) {
  ByteArrayOutputStream stream;
  for (const uint8_t mark : kStreamMark) StreamUtil::WriteByte(stream, mark);
  StreamUtil::WriteByte(stream, Config::APPLI_TYPE);
  int kind = commandId >= 0 ? commandId : commandId == kSendAll ? kKindAll : commandId == kSendSystem ? kKindSystem : -1;
  // An id that stands for no data ends the stream after its first 6 bytes, with no kind.
  if (kind < 0) return stream.ToByteArray();
  if (commandId >= 0) {
    try {
      // Read before the kind is written: if this throws, the stream still ends after the platform
      // byte, and the fallback can write its own kind there.
      const Bytes save = RecordStore::ReadRecord(RS_SYSTEM, kSlotRecord);
      StreamUtil::WriteByte(stream, kind);
      StreamUtil::Write(stream, save, true);
      return stream.ToByteArray();
    } catch (const std::exception& error) {
      failedRead = Log::Describe(error);
      kind = kKindSystem;
    }
  }
  StreamUtil::WriteByte(stream, kind);
  if (kind == kKindAll) {
    for (int pad = 0; pad < kScratchPads; ++pad) StreamUtil::Write(stream, Bytes(0), true);
  } else if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) {
    StreamUtil::Write(stream, Bytes(0), true);
  } else {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    // Records go out in store order without their numbers, so ReadReceived has to count them in
    // the same order.
    for (int record = 0; record < store->GetNumRecords(); ++record) {
      StreamUtil::Write(stream, store->ReadRecord(record), true);
    }
  }
  return stream.ToByteArray();
}

// The inquiry is a piece of its own, ahead of the data. A stream of 12,000,000 bytes follows as
// three pieces of 5,120,000, 5,120,000 and 1,760,000 with indexes 0 to 2, which makes four in all.
// Null data leaves the inquiry alone.
List<SpForm::Piece> SpForm::CutIntoPieces(const String& info, const Bytes& data) {
  List<Piece> pieces;
  pieces.Add({.data = StringEx::GetBytes(info), .kind = u"info", .index = u"0"});
  if (!data) return pieces;
  for (int at = 0, index = 0; at < data.Length(); at += kPieceSize, ++index) {
    // The last piece is whatever remains.
    const int length = std::min(kPieceSize, data.Length() - at);
    pieces.Add({.data = Bytes::From(std::span(data.begin() + at, length)), .kind = u"save", .index = Concat(index)});
  }
  return pieces;
}

List<SpForm::Piece> SpForm::MakePieces(int commandId, bool infoOnly) {
  String failedRead;
  // The stream has to be made before the text, because making it fills in failedRead, which the
  // text reports.
  const Bytes data = infoOnly ? Bytes() : MakeDataStream(commandId, failedRead);
  return CutIntoPieces(MakeInfoText(commandId, failedRead), data);
}

void SpForm::MakeSendDataTask(bool infoOnly) {
  // The light send has no rows, so the index is checked first, and its id falls back to 0.
  const int commandId = send_ < commands_.Count() ? IdOf(commands_[send_]) : 0;
  task_ = MakePieces(commandId, infoOnly);
  hasTask_ = true;
  taskMax_ = task_.Count();
  pending_ = task_.Count();
}

void SpForm::SendData(bool infoOnly) {
  String base = Concat(VelmoBase::URL_SP(), u"&ver=", kVersion);
  if (crashReport_) base += u"&err=1";
  String country = u"";
  // The country is only extra information; if it cannot be found it stays empty and the send goes
  // on.
  try {
    country = JLocale::GetDefault().country_;
  } catch (const std::exception&) {
  }
  const String name = Concat(u"(", date_, u")_", kVersion, u"_", country);
  // On a retry the task is still there, so the stream is not built again and pieces already sent
  // are not repeated.
  if (!hasTask_) MakeSendDataTask(infoOnly);
  const String userId = VelmoService::GetInstance().GetUserId();
  while (!task_.IsEmpty()) {
    const Piece& piece = task_.First();
    Http::Connect(Concat(base, u"&file=", piece.kind, u"&index=", piece.index, u"&date=(", date_, u")&uid=", userId,
                         u"&country=", country, u"&name=", name),
                  piece.data, true);
    // Only after Connect has returned: a throw leaves the piece first in the list for the retry.
    // The reference piece is not used beyond this line.
    task_.RemoveAt(0);
    pending_ = task_.Count();
  }
}

int64_t SpForm::ParseAnnouncedSize(const String& answer) {
  const String text = answer.IsNull() ? String(u"") : answer.Trim();
  // Text that does not parse leaves -1, and so ends in the same refusal as a negative size.
  int64_t size = -1;
  try {
    size = std::stoll(text.ToUtf8());
  } catch (const std::exception&) {
  }
  // The upper bound, 67,108,864 bytes, also keeps the later casts to int within range.
  if (size < 0 || size > kMostReceivedBytes) throw IOException(Concat(u"An unusable size: ", text));
  return size;
}

String SpForm::LoadName(const String& code) {
  return code.IsNullOrEmpty() ? String(u"save.bin") : Concat(URLEncoder::Encode(code), u".bin");
}

// Fetches one answer and turns a refusal into an exception. "NG", "-200" and a text on three lines
// set errorCode_ to -200 and errorText_ to that text before the throw; Run leaves both alone.
Bytes SpForm::RequestPiece(const String& url) {
  const Bytes reply = Http::Connect(url, nullptr, false);
  if (!IsNg(reply)) return reply;
  const Array<String> lines = StringUtil::GetString(reply).Split(u'\n');
  // The code and the text may be missing from a refusal, so each line is read only if it is there.
  if (lines.Length() > kRefusalCodeLine) {
    try {
      errorCode_ = std::stoi(lines[kRefusalCodeLine].Trim().ToUtf8());
    } catch (const std::exception&) {
      errorCode_ = kNoErrorCode;
    }
  }
  if (lines.Length() > kRefusalTextLine) errorText_ = lines[kRefusalTextLine];
  throw RefusedException(Concat(u"The support service refused: ", lines[0]));
}

// Asks for the size once, then fetches the pieces into recv_. For 6,000,000 bytes these are
// 5,120,000 at position 0 and 880,000 at 5,120,000.
void SpForm::Download() {
  const String base = Concat(VelmoBase::URL_SP(), u"&ver=", kVersion, u"&load=", LoadName(recvDataId_));
  if (!hasTask_) {
    const int64_t size = ParseAnnouncedSize(StringUtil::GetString(RequestPiece(base + u"&size=1")));
    List<Piece> pieces;
    for (int at = 0; at < size; at += kPieceSize) pieces.Add({.position = at, .length = std::min<int>(kPieceSize, size - at)});
    task_ = pieces;
    hasTask_ = true;
    taskMax_ = pieces.Count();
    pending_ = pieces.Count();
    // Allocated in full here, so each piece is copied straight to its position and the parts
    // received before a failure are kept for the retry.
    recv_ = Bytes(static_cast<int>(size));
  }
  while (!task_.IsEmpty()) {
    const Piece& piece = task_.First();
    const Bytes part = RequestPiece(Concat(base, u"&pos=", piece.position, u"&len=", piece.length));
    // A piece of another length would leave a gap or run past the end of recv_, so it counts as a
    // failure and stays in the list.
    if (!part || part.Length() != piece.length)
      throw IOException(Concat(u"A piece of ", part ? part.Length() : 0, u" bytes where ", piece.length, u" were asked"));
    std::copy(part.begin(), part.end(), recv_.begin() + piece.position);
    task_.RemoveAt(0);
    pending_ = task_.Count();
  }
  // The deletion is asked for only once every piece is in. If that request throws, the retry finds
  // task_ empty and repeats just the deletion. The shared "save.bin" is not deleted.
  if (!recvDataId_.IsNullOrEmpty() && !Config::DEBUG) {
    Http::Connect(Concat(VelmoBase::URL_SP(), u"&ver=", kVersion, u"&delete=", LoadName(recvDataId_)), nullptr, true);
  }
}

// --- Applying a download, on the main thread

namespace {

}  // namespace

List<std::pair<int, Bytes>> SpForm::ReadReceived(const Bytes& d) {
  List<std::pair<int, Bytes>> records;
  const bool marked = d.Length() >= kHeaderBytes && StartsWith(d, std::span(kStreamMark, kMarkWithoutVersion));
  // Without the mark the whole file is taken as one save, for the slot-1 record.
  if (!marked) {
    CheckLoads(kSlotRecord, d);
    records.Add({kSlotRecord, d});
    return records;
  }
  ByteArrayInputStream in(d);
  StreamUtil::Read(in, kHeaderBytes - 1);
  // Compared as a signed byte: 0 and above is a save id, while 0xFE and 0xFF arrive as -2 and -1.
  const int kind = StreamUtil::ReadByte(in);
  if (kind >= 0) {
    records.Add({kSlotRecord, StreamUtil::Read(in, true)});
  } else if (kind == static_cast<int8_t>(kKindAll)) {
    for (int pad = 0; pad < kScratchPads; ++pad) StreamUtil::Read(in, true);  // The scratch pads are empty here.
  } else if (kind == static_cast<int8_t>(kKindSystem)) {
    if (Config::APPLI_TYPE != Config::APPLITYPE_DOCOMO) {
      const int count = RecordStore::OpenRecordStore(RS_SYSTEM)->GetNumRecords();
      // Stops at the end of the file or of the store, whichever comes first; store records beyond
      // the file are not listed and so stay as they are.
      for (int record = 0; record < count && in.Available() > 0; ++record)
        records.Add({record, StreamUtil::Read(in, true)});
    }
  } else {
    throw IOException(Concat(u"A received file of the unknown kind ", kind));
  }
  // Runs over the finished list, so one bad record rejects the whole file before the caller writes
  // any of it.
  for (const auto& [record, data] : records) CheckLoads(record, data);
  return records;
}

namespace {

void ShowNotice(const String& title, const String& text) {
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, title);
  dialog->SetText(text);
  dialog->Show();
}

}  // namespace

// Works in three steps: parse and check the file, write its records, then bring the loaded system
// save and the slot list in line with them. A file that fails the first step leaves the store
// alone and returns to the rows.
void SpForm::ApplyReceivedData() {
  // Taken, so that it is applied once.
  const Bytes d = std::exchange(recv_, nullptr);
  if (d.IsNullOrEmpty()) {
    ShowNotice(LT(u"失敗"), LT(u"ファイルが見つかりません。"));
    ChangeState(STATE_MAIN);
    return;
  }
  List<std::pair<int, Bytes>> received;
  try {
    received = ReadReceived(d);
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(u"SpForm received", error);
    ShowNotice(LT(u"失敗"), LT(u"受け取ったデータを読み込めませんでした。"));
    task_ = {};
    hasTask_ = false;
    ChangeState(STATE_MAIN);
    return;
  }

  AppData& apdat = AppData::GetInstance();
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
  for (const auto& [record, data] : received) store->WriteRecord(record, data);
  for (const auto& [record, data] : received) {
    try {
      if (record == RSSYS_SYSSAVE) {
        // The received system save must replace the loaded one; otherwise SaveSystem below would
        // write the old one back over it.
        apdat.LoadSystem();
        continue;
      }
      const int slot = AppData::SaveSlotInfo::FindSlot(record);
      // Only a slot's main record with data in it updates the slot's entry; backups, other records
      // and empty ones are passed over.
      if (slot < 0 || AppData::GetSaveRecordId(slot) != record || data.IsNullOrEmpty()) continue;
      const Ref<Property> save = AppData::MakeParkSave();
      save->Load(data);
      apdat.SetSaveDataExists(slot, true);
      apdat.SetSaveDataDescription(slot, save.Get());
      apdat.SetSaveDataMoney(slot, save.Get());
    } catch (const std::exception& error) {
      if (Config::PRINT) Log::Info(u"SpForm received record", error);
    }
  }
  // Stores the slot entries set in the loop, which so far exist only in memory.
  apdat.SaveSystem();
  ShowNotice(LT(u"完了"), LT(u"受信完了しました。<0>", LT(u"\nｱﾌﾟﾘを終了します")));
  formMan_.RemoveAllForms();
}

}  // namespace merrow
