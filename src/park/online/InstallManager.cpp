/*
 * Runs the install bonus: it hands the game's state to a companion app, takes back a bonus,
 * records it and saves. LaunchBonusFlow packs the state with WriteSendData, and the helper's
 * listener leaves the outcome in ibResult_ and ibBonus_; ApplyBonusReply takes the same bonus from
 * a text reply. Both end in ExecuteApplyBonus and then Provisioning, which records only the item
 * held in ibBonus_. The receipts in installList_ tell which installs were already paid. Init
 * clears what Load restores, so it has to run before Load.
 */
#include "park/online/InstallManager.h"

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/IntentUtil.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Base64.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/services/VelmoAccount.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoClub.h"
#include "framework/services/VelmoPlugin.h"
#include "park/online/VelmoService.h"
#include "park/online/VelmoText.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"

namespace merrow {
namespace {

// The install block's sections: one int, one text and four blocks.
constexpr int kBlockCount = 4;
constexpr char16_t kReadFailure[] = u"Failed to read install bonus data.";
constexpr char16_t kReplySeparator[] = u"|";
constexpr int kReplyFields = 3;
// The service flags that say which install blocks the saves carry.
constexpr int kSystemBlockFlag = 0x1;
constexpr int kGameBlockFlag = 0x200000;
constexpr int kSaveTries = 3;
constexpr int64_t kSaveRetryMillis = 500;
constexpr int64_t kBootWaitMillis = 1000;
constexpr int kBootWaitScreen = 2, kNoInstallScreen = 1;

Ref<ByteArrayInputStream> StreamOf(const Bytes& data) { return New<ByteArrayInputStream>(data); }

// Reads what WriteStates wrote: an int count, then two ints for each state. A count of 0 gives an
// empty list.
List<GameAppliState> ReadStates(InputStream& stream) {
  List<GameAppliState> states;
  const int count = StreamUtil::ReadInt(stream);
  for (int i = 0; i < count; ++i) {
    GameAppliState state;
    state.Deserialize(stream);
    states.Add(state);
  }
  return states;
}

void WriteStates(OutputStream& os, const List<GameAppliState>& states) {
  StreamUtil::WriteInt(os, states.Count());
  for (const GameAppliState& state : states) state.Serialize(os);
}

// The count is a short here, unlike the int before the states. The save block and the data sent to
// the companion app share this form, so a change alters both, and UnpackBonusBlock must follow.
void WriteReceipts(OutputStream& os, const List<InstallDataInfo>& receipts) {
  StreamUtil::WriteShort(os, receipts.Count());
  for (const InstallDataInfo& receipt : receipts) {
    StreamUtil::WriteInt(os, receipt.gid_);
    StreamUtil::WriteLong(os, receipt.gottenTime_);
  }
}

}  // namespace

// --- Bonus items

void GameAppliState::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, gid_);
  StreamUtil::WriteInt(os, flag_);
}

void GameAppliState::Deserialize(InputStream& stream) {
  gid_ = StreamUtil::ReadInt(stream);
  flag_ = StreamUtil::ReadInt(stream);
}

Bytes BonusItem::IntentUtilUnpack(const String& packed) { return IntentUtil::UnpackReceivedData(packed); }

// The order of the reads is the wire format of a bonus; the states come last because their number
// varies.
BonusItem::BonusItem(const Bytes& data) {
  const Ref<ByteArrayInputStream> stream = StreamOf(data);
  gid_ = StreamUtil::ReadInt(*stream);
  bonusValue_ = StreamUtil::ReadInt(*stream);
  receivedTimeMillis_ = StreamUtil::ReadLong(*stream);
  state_ = StreamUtil::ReadInt(*stream);
  installDataGid_ = StreamUtil::ReadInt(*stream);
  gameAppliStateList_ = ReadStates(*stream);
}

// --- The companion app's flow

void IbHelper::LaunchBonusFlow(const String& data, int requestCode, const OnIbBonusFinished& listener,
                               const String&) {
  requestCode_ = requestCode;
  bonusListener_ = listener;
  // The answer holds the response code, the message and the packed bonus, which is null when there
  // is none. The listener is called before this method returns, and LaunchBonusFlow of the manager
  // relies on that.
  const Array<String> answer = VelmoPlugin::LaunchBonusFlow(data, requestCode);
  const Ref<IbResult> result = New<IbResult>(JInteger::ParseInt(answer[0]), answer[1]);
  Ref<BonusItem> bonus;
  if (!answer[2].IsNull()) {
    try {
      bonus = New<BonusItem>(answer[2]);
    } catch (const Exception& error) {
      Log::Info(kReadFailure, error);
      // An unreadable bonus overrides whatever code the app sent. The return keeps the listener
      // from being called a second time with the original result.
      if (listener) listener(New<IbResult>(IBHELPER_BAD_RESPONSE, kReadFailure), nullptr);
      return;
    }
  }
  if (listener) listener(result, bonus);
}

void IbHelper::LogDebug(const String& message) const {
  if (debugLog_) Log::Info(Concat(u"[", debugTag_, u"] ", message));
}

void IbHelper::LogError(const String& message) const {
  if (debugLog_) Log::Info(Concat(u"[", debugTag_, u"] Install bonus error: ", message));
}

// --- The client

InstallManager::InstallManager() : installSave_(NewInstallSave()) {}

Ref<Property> InstallManager::NewInstallSave() {
  List<Bytes> blocks;
  for (int i = 0; i < kBlockCount; ++i) blocks.Add(Bytes::Empty());
  return New<Property>(nullptr, Array<int>{0}, nullptr, Array<String>{u""}, blocks.ToArray());
}

Array<Array<int>> InstallManager::GetBonusItemRateTable() const { return {{0, 100}, {100, 300}}; }

// Resets the running state but not installSave_. The form manager may be absent, so fm_ can be
// null and is tested before each push.
void InstallManager::Init() {
  app_ = &IApplication::GetCurrentApp();
  fm_ = FormManagerBase::TryGetInstance();
  apdat_ = &AppData::GetInstance();
  hasReceivedToday_ = NO;
  lastReceivedTimeMillis_ = 0;
  ibResult_ = nullptr;
  ibBonus_ = nullptr;
  state_ = STATE_NONE;
  installList_.Clear();
  gameAppliStateList_.Clear();
}

void InstallManager::Load(const Bytes& data) {
  // A fresh record keeps slots of an earlier save from showing through. An empty block changes no
  // fields, so they keep what Init gave them.
  installSave_ = NewInstallSave();
  installSave_->Load(data);
  UnpackBonusBlock(installSave_->bins[INSTALLSAVEB_INSTALL_BONUS]);
  if (const Bytes states = installSave_->bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST]; !states.IsNullOrEmpty()) {
    gameAppliStateList_ = ReadStates(*StreamOf(states));
  }
}

// Mirrors the first half of Write: byte, long, int, then the receipts behind a short count. Any
// change to the order or widths has to be made in both.
void InstallManager::UnpackBonusBlock(const Bytes& block) {
  if (block.IsNullOrEmpty()) return;
  const Ref<ByteArrayInputStream> stream = StreamOf(block);
  hasReceivedToday_ = StreamUtil::ReadByte(*stream);
  lastReceivedTimeMillis_ = StreamUtil::ReadLong(*stream);
  state_ = StreamUtil::ReadInt(*stream);
  installList_.Clear();
  const int count = StreamUtil::ReadShort(*stream);
  for (int i = 0; i < count; ++i) {
    const int gid = StreamUtil::ReadInt(*stream);
    installList_.Add({gid, StreamUtil::ReadLong(*stream)});
  }
}

// Rebuilds only the bonus and state blocks; the record's other slots go out as they were loaded.
// The service flag is raised along with it, to announce the block in the save.
Bytes InstallManager::Write() {
  VelmoBase& service = VelmoBase::GetInstance();
  if (!service.Check(kSystemBlockFlag)) service.On(kSystemBlockFlag);
  ByteArrayOutputStream bonus;
  StreamUtil::WriteByte(bonus, hasReceivedToday_);
  StreamUtil::WriteLong(bonus, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(bonus, state_);
  WriteReceipts(bonus, installList_);
  installSave_->bins[INSTALLSAVEB_INSTALL_BONUS] = bonus.ToByteArray();
  ByteArrayOutputStream states;
  WriteStates(states, gameAppliStateList_);
  installSave_->bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] = states.ToByteArray();
  return installSave_->ToByteArray();
}

// The game save has no data of its own here, yet its flag is still raised and an empty block
// returned.
Bytes InstallManager::WriteGame() {
  VelmoBase& service = VelmoBase::GetInstance();
  if (!service.Check(kGameBlockFlag)) service.On(kGameBlockFlag);
  return Bytes::Empty();
}

Bytes InstallManager::WriteSendData(const String& objId) const {
  ByteArrayOutputStream os;
  // A null ID travels as a single blank.
  StreamUtil::WriteString(os, objId.IsNull() ? String(u" ") : objId);
  StreamUtil::WriteInt(os, Config::PID);
  StreamUtil::WriteString(os, IApplication::GetPackageName());
  if (const Array<Array<int>> table = GetBonusItemRateTable()) {
    // This byte is 0 when a rate table follows and 1 when there is none. Each row carries its own
    // length: {{0, 3000}, {100, 2500}} goes out as 2, then 2, 0, 3000, then 2, 100, 2500.
    StreamUtil::WriteByte(os, 0);
    StreamUtil::WriteInt(os, table.Length());
    for (const Array<int>& row : table) {
      StreamUtil::WriteInt(os, row.Length());
      for (const int rate : row) StreamUtil::WriteInt(os, rate);
    }
  } else {
    StreamUtil::WriteByte(os, 1);
  }
  StreamUtil::WriteString(os, BONUS_NAME);
  StreamUtil::WriteByte(os, hasReceivedToday_);
  StreamUtil::WriteLong(os, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(os, LAYOUT_ID);
  StreamUtil::WriteByte(os, 1);
  StreamUtil::WriteInt(os, state_);
  StreamUtil::WriteInt(os, BONUS_MAX);
  WriteReceipts(os, installList_);
  WriteStates(os, gameAppliStateList_);
  const Bytes data = os.ToByteArray();
  Log::Info(Concat(u"[writeSendData] GameDataRecord.Data size is ", data.Length(), u"bytes."));
  return data;
}

bool InstallManager::LaunchBonusFlow() {
  VelmoBase& service = VelmoBase::GetInstance();
  IbHelper& helper = GetIbHelper();
  // Reserved saves are held off during the flow. The guard saves and switches them on again on
  // every way out, including the exception below.
  service.reserveSaveEnable_ = false;
  const ScopeGuard saveAfterwards([&service] {
    service.Save();
    service.reserveSaveEnable_ = true;
  });
  if (VelmoClub::FinishActivity() && fm_) {
    fm_->Push(ParkHost::Current().MakeInstallForm(kBootWaitScreen));
    // The sleep blocks this thread, so the wait screen has to be drawn by hand before it. The Pop
    // belongs to the Push above.
    fm_->DrawAllForms();
    JThread::Sleep(kBootWaitMillis);
    ParkHost::Current().CloseInstallBootWait();
    fm_->Pop();
  }
  // Cleared so that an earlier outcome cannot pass for this one. The listener fills both during
  // the call, which is why they can be tested straight after it.
  ibResult_ = nullptr;
  ibBonus_ = nullptr;
  helper.LaunchBonusFlow(IntentUtil::PackSendData(WriteSendData(nullptr)), REQUEST_CODE,
                         [this](const Ref<IbResult>& result, const Ref<BonusItem>& bonus) {
                           ibResult_ = result;
                           ibBonus_ = bonus;
                         },
                         nullptr);
  if (!ibResult_) return false;
  if (!ibResult_->IsSuccess()) {
    if (ibResult_->GetResponse() == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION && fm_) {
      fm_->Push(ParkHost::Current().MakeInstallForm(kNoInstallScreen));
    }
    // A failed result that still brings a bonus is applied all the same. Without one it is thrown
    // as "code,message", and the screen for the missing app is already pushed by then.
    if (!ibBonus_) throw IOException(Concat(ibResult_->GetResponse(), u",", ibResult_->GetMessage()));
  }
  ExecuteApplyBonus(ibBonus_);
  return true;
}

// Expects code, message and a Base64 bonus, separated by bars; two fields throw, and fields after
// the third are ignored. A bonus whose install already has a receipt is dropped without an error.
void InstallManager::ApplyBonusReply(const String& reply) {
  const Array<String> fields = StringUtil::Split(reply, kReplySeparator, false, false, false);
  if (fields.Length() < kReplyFields) throw IOException(Concat(u"A bonus reply of ", fields.Length(), u" fields."));
  SetIbResult(JInteger::ParseInt(fields[0]), fields[1]);
  const Ref<BonusItem> bonus = New<BonusItem>(Base64::Decode(fields[2]));
  if (EnableBonusItemData(bonus)) {
    // Has to be set before the bonus is applied, because Provisioning records nothing for an item
    // that is not ibBonus_.
    ibBonus_ = bonus;
    ExecuteApplyBonus(bonus);
  }
}

bool InstallManager::ExecuteApplyBonus(const Ref<BonusItem>& item) {
  // With BONUS_MAX at 100, a bonus of 250 is cut to 100.
  if (item->GetBonusValue() > BONUS_MAX) item->ClampBonusValue(BONUS_MAX);
  Provisioning(item);
  return true;
}

void InstallManager::Provisioning(const Ref<BonusItem>& item) {
  // Lets a bonus be recorded once: ibBonus_ is cleared at the end, so a second call with the same
  // item only saves again.
  if (item && item == ibBonus_) {
    // The last time never moves back: with 2000 stored, an item of 1500 leaves 2000. The state
    // below only switches between STATE_NONE and STATE_RECEIVE; other pairs leave it alone.
    lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item->GetReceivedTimeMillis());
    if (state_ == STATE_RECEIVE && item->GetState() == STATE_NONE) {
      state_ = STATE_NONE;
    } else if (state_ == STATE_NONE && item->GetState() == STATE_RECEIVE) {
      state_ = STATE_RECEIVE;
    }
    const int gid = item->GetInstallDataGid();
    // One receipt is kept per install gid, so a repeated gid gets a new time instead of a second
    // entry.
    const int found = installList_.FindIndex([gid](const InstallDataInfo& info) { return info.gid_ == gid; });
    if (found >= 0) {
      installList_[found].gottenTime_ = item->GetReceivedTimeMillis();
    } else {
      installList_.Add({gid, item->GetReceivedTimeMillis()});
    }
    gameAppliStateList_ = item->GetGameAppliStateList();
    // Keep this last. LaunchBonusFlow passes ibBonus_ itself by reference, so clearing it makes
    // `item` null as well.
    ibBonus_ = nullptr;
  }
  SaveWithRetries();
}

// Makes up to three attempts with half a second between them, which can block the calling thread
// for about a second of waiting. After the last failure the error is only logged, and the bonus
// stays recorded in memory.
void InstallManager::SaveWithRetries() {
  for (int attempt = 1; attempt <= kSaveTries; ++attempt) {
    try {
      VelmoService::GetInstance().SaveAll();
      return;
    } catch (const Exception& error) {
      Log::Info(error);
      if (attempt == kSaveTries) return;
      JSystem::Gc();
      JThread::Sleep(kSaveRetryMillis);
    }
  }
}

// Allows one bonus per calendar day, not per 24 hours. After a receipt on the 31st at 23:50 the
// date is set to 32, which rolls over to the 1st at midnight, so the next bonus is due ten minutes
// later. A time of 0 means nothing was received yet and allows it; a negative one refuses.
bool InstallManager::EnableTodayBonus() const {
  if (LAYOUT_ID != 0) return false;
  if (lastReceivedTimeMillis_ == 0) return true;
  if (lastReceivedTimeMillis_ < 0) return false;
  const Ref<JCalendar> nextDay = JCalendar::GetInstance();
  nextDay->SetTimeInMillis(lastReceivedTimeMillis_);
  nextDay->Set(JCalendar::YEAR, nextDay->Get(JCalendar::YEAR));
  nextDay->Set(JCalendar::MONTH, nextDay->Get(JCalendar::MONTH));
  nextDay->Set(JCalendar::DATE, nextDay->Get(JCalendar::DATE) + 1);
  nextDay->Set(JCalendar::HOUR_OF_DAY, 0);
  nextDay->Set(JCalendar::MINUTE, 0);
  nextDay->Set(JCalendar::SECOND, 0);
  return nextDay->GetTimeInMillis() - ClockTime::GetTime() < 1;
}

// An install pays only once: a receipt with its gid refuses the item. The null test comes first
// because the gid is read from the item.
bool InstallManager::EnableBonusItemData(const Ref<BonusItem>& item) const {
  return item && LAYOUT_ID == 0 && !SearchInstallDataInfo(item->GetInstallDataGid());
}

// The pointer leads into installList_, so it holds only until that list changes. Null means no
// receipt.
const InstallDataInfo* InstallManager::SearchInstallDataInfo(int gid) const {
  for (const InstallDataInfo& info : installList_) {
    if (info.gid_ == gid) return &info;
  }
  return nullptr;
}

String InstallManager::GetUserObjectId() { return VelmoAccount::UserObjectId(); }

void InstallManager::LogDebug(const String& message) const {
  if (Config::PRINT) Log::Info(u"InstallManager: " + message);
}

void InstallManager::LogError(const String& message) const {
  if (Config::PRINT) Log::Info(u"InstallManager error: " + message);
}

IbHelper& InstallManager::GetIbHelper() {
  // Made on first use, so the debug setting is taken from Config::PRINT once, at that moment.
  if (!helper_) {
    ibResult_ = nullptr;
    helper_ = New<IbHelper>();
    helper_->EnableDebugLogging(Config::PRINT);
  }
  return *helper_;
}

// --- The game's

MyInstall& MyInstall::GetInstance() {
  // Built on the first call and kept until the program ends; the constructor also enters it in
  // instance_.
  static const Ref<MyInstall> made = New<MyInstall>();
  return *made;
}

MyInstall::MyInstall() {
  instance_ = this;
  // Both EnableTodayBonus and EnableBonusItemData demand layout 0; any other value turns them off.
  LAYOUT_ID = 0;
  BONUS_MAX = 100;
  BONUS_NAME = AppData::MEDAL_NAME;
}

// WriteSendData sends this table in place of the base one. The constructor's layout 0 selects the
// two rows; the single row needs layout 99.
Array<Array<int>> MyInstall::GetBonusItemRateTable() const {
  constexpr int kOneRowLayout = 99;
  if (LAYOUT_ID == kOneRowLayout) return {{30}};
  return {{0, 3000}, {100, 2500}};
}

namespace {

// The message of a bonus, as an event text: the EventMessageType, the title, the line, and the line's arguments, which
// the bonus value fills.
constexpr char16_t kBonusEvent[] = u"0&メッセージ&ダイヤを<0>もらいました&<0>";
// The order follows the pieces of kBonusEvent between the & signs.
enum EventField { kEventType, kEventTitle, kEventLine, kEventArgs };

// The event window that tells the player of the bonus, in the game's language, with the amount in its line.
Ref<FormBase> MakeBonusMessage(int bonusValue) {
  const Array<String> fields = StringUtil::Split(kBonusEvent, u"&", false, false, false);
  // A bonus of 30 turns the argument piece "<0>" into "30". It goes to LT apart from the line, so
  // the line to translate is the same text for every amount.
  const String args = StringUtil::Replace(fields[kEventArgs], Concat(bonusValue));
  return ParkHost::Current().MakeEventMessage(static_cast<EventMessageType>(JInteger::ParseInt(fields[kEventType])),
                                              VelmoText::LT(fields[kEventTitle]),
                                              VelmoText::LT(fields[kEventLine], args));
}

}  // namespace

bool MyInstall::ExecuteApplyBonus(const Ref<BonusItem>& item) {
  // The message is built before Provisioning, which may leave `item` null. Without a form manager
  // or a message no window opens, but the bonus is still recorded.
  if (const Ref<FormBase> message = MakeBonusMessage(item->GetBonusValue()); fm_ && message) fm_->Push(message);
  Provisioning(item);
  return true;
}

}  // namespace merrow
