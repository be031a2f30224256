/*
 * Hands the system save and one park save to the migration service in exchange for a data code, or
 * fetches them with such a code and puts them in place of the local ones. UpdateIdle turns the
 * player's choice into a ThreadStart, Run talks to the service on the worker, and TakeOutcome
 * applies the answer on the main thread and clears the job. The answer travels in thResult_, whose
 * type depends on thMode_, so Run and ApplyResult have to agree mode by mode. A form made by
 * CreateMigrationThread starts its job in Init and closes after it.
 */
#include "screens/online/MigrationForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/TimeUtil.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/Http.h"
#include "framework/text/MainPanel.h"
#include "park/online/MyMigration.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "screens/online/LoginForm.h"
#include "screens/online/MigrationFormLayout.h"
#include "screens/online/OnlineLayout.h"
#include "screens/online/VelmoAccountConnect.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"

namespace merrow {
using namespace online_layout;
namespace {

// Ten steps of 100 ms, so a wait lasts about a second at most.
constexpr int kWaitSteps = 10, kWaitStepMillis = 100;
constexpr int kCodeLength = 12;
// The right-hand 3 is the label that UpdateIdle tests to close the screen.
constexpr int kSoftLabels[2] = {0, 3};
// The system save and the park save, in the order in which THMODE_MIG_START writes them.
constexpr int kDownloadRecords = 2;

// T must be exactly the stored type: any_cast converts nothing and throws std::bad_any_cast on a
// mismatch, such as an int64_t asked for as an int.
template <class T>
T Take(const std::any& value) {
  return std::any_cast<T>(value);
}

}  // namespace

Ref<MigrationForm> MigrationForm::CreateMigration() { return New<MigrationForm>(); }

Ref<MigrationForm> MigrationForm::CreateMigrationThread(int thMode, std::any arg) {
  auto form = New<MigrationForm>();
  // The order is merely stored here; the job starts in Init, where -1 stands for no order.
  form->thExeOrderMode_ = thMode;
  form->thExeOrderArg_ = std::move(arg);
  return form;
}

MigrationForm::MigrationForm() : MyFormBase(FORMID_MIGRATION) { mig_ = &MyMigration::GetInstance(); }

int MigrationForm::GetTouchValue(int type, int index) {
  // The 0x10000 keys from KEY_VALUE_MIGRATION_SELECT on all mean the same single choice.
  if (type >= KEY_VALUE_MIGRATION_SELECT && type < KEY_VALUE_MIGRATION_SELECT + 0x10000) return migrationSelect_;
  return MyFormBase::GetTouchValue(type, index);
}

void MigrationForm::SetTouchValue(int type, int value) {
  if (type >= KEY_VALUE_MIGRATION_SELECT && type < KEY_VALUE_MIGRATION_SELECT + 0x10000) {
    migrationSelect_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

void MigrationForm::SetSoftLabel() { MyFormBase::SetSoftLabel(kSoftLabels[0], kSoftLabels[1]); }

void MigrationForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

bool MigrationForm::IsMigrationStart() const { return Migration::IsMigrationStarted(); }

bool Migration::migrationReboot() { return MigrationForm::GetMigrationReboot(); }

bool MigrationForm::Init() {
  MyFormBase::Init();
  layout_ = New<MigrationFormLayout>(*this);
  ChangeState(STATE_MIGRATION);
  // Has to come before the starts below, since ThreadStart sets THSTATE_RUN and a later reset
  // would hide the running job from Update.
  thState_ = THSTATE_NONE;
  if (thExeOrderMode_ != -1) {
    ThreadStart(thExeOrderMode_, thExeOrderArg_);
  } else if (VelmoService::GetInstance().login_ && LoginForm::IsLogined() && kaUserId_.IsEmpty()) {
    // Looks for data tied to the account without being asked. A kaUserId_ that is already filled
    // comes from an earlier answer, so the request is not repeated.
    ThreadStart(THMODE_MIG_ACCOUNTT, {});
  }
  return true;
}

void MigrationForm::ThreadStart(int mode, std::any arg) {
  MyFormBase::SetSoftLabel(0, 0);
  // The wait comes before the fields below are set, because a worker that is still finishing would
  // write to the same ones.
  ThreadInterrupt();
  thException_ = nullptr;
  thError_ = nullptr;
  thMode_ = mode;
  thState_ = THSTATE_RUN;
  thArguments_ = std::move(arg);
  working_ = true;
  worker_.Start(this, [this] { Run(); });
}

// Despite its name it interrupts nothing: it looks at working_ before each sleep, so an idle
// worker costs no time, and a busy one holds up the caller until it ends or the steps run out.
void MigrationForm::ThreadInterrupt() {
  for (int step = 0; step < kWaitSteps && working_; ++step) JThread::Sleep(kWaitStepMillis);
}

// --- The worker

Array<Bytes> MigrationForm::ReadDownload(const Bytes& data) {
  // The true given to StreamUtil matches the one used for writing; both sides must change
  // together.
  List<Bytes> records;
  ByteArrayInputStream in(data);
  while (in.Available() > 0) records.Add(StreamUtil::Read(in, true));
  if (records.Count() != kDownloadRecords) throw IOException(Concat(u"A download of ", records.Count(), u" records"));
  if (records[0].IsNullOrEmpty()) throw IOException(u"A download without a system save");
  // Loads into saves that are thrown away, so that bytes which do not load raise their exception
  // while the local records are still untouched. An empty park record is accepted, an empty system
  // save is not.
  AppData::MakeSystemSave()->Load(records[0]);
  if (!records[1].IsNullOrEmpty()) AppData::MakeParkSave()->Load(records[1]);
  return Array<Bytes>::From(records);
}

void MigrationForm::Run() {
  try {
    VelmoService& service = VelmoService::GetInstance();
    switch (thMode_) {
      case THMODE_MIG_START: {
        ByteArrayOutputStream stream;
        StreamUtil::Write(stream, RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE), true);
        StreamUtil::Write(stream, RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1), true);
        const String code = service.ConnectMigrationStart(stream.ToByteArray());
        // Treated as a failure, because ApplyResult would otherwise store an empty code as a
        // started migration.
        if (code.IsNullOrEmpty()) throw IOException(u"The migration service gave no data code.");
        thResult_ = code;
        VelmoAccountConnect::GetInstance().SendVelmoAccountMigData(code);
        break;
      }
      case THMODE_MIG_READ: {
        const String code = Take<String>(thArguments_);
        // The server is told only once the records are known to load.
        const Array<Bytes> records = ReadDownload(service.ConnectMigrationRead(code));
        service.ConnectMigrationComplete(code);
        thResult_ = records;
        break;
      }
      case THMODE_MIG_CANCEL:
        // ApplyResult takes out an int for both this mode and THMODE_MIG_STATE, so the calls must
        // go on returning exactly that type.
        thResult_ = service.ConnectMigrationCancel(Take<String>(thArguments_));
        break;
      case THMODE_MIG_STATE:
        thResult_ = service.ConnectMigrationState(Take<String>(thArguments_));
        break;
      case THMODE_MIG_ACCOUNTT: {
        const Array<String> fields = VelmoAccountConnect::GetInstance().GetVelmoAccountMigData();
        // An account without data is no error: thResult_ stays empty, and ApplyResult leaves
        // everything as it is.
        if (!fields) break;
        // stoll throws on text that is not a number, and the catch below turns that into a failed
        // job.
        const int64_t id = std::stoll(fields[0].Trim().ToUtf8());
        const int64_t stamp = std::stoll(fields[2].Trim().ToUtf8());
        const int64_t check = service.ConnectMigrationCheck(fields[1], id);
        // The data counts as found if the service knows a stamp of at least 1 and it lies within
        // kStampTolerance of the account's. The three fields, id, code and the service's stamp,
        // are read back by position in ApplyResult.
        if (check >= 1 && std::abs(stamp - check) <= kStampTolerance)
          thResult_ = Array<String>{Concat(id), fields[1], Concat(check)};
        break;
      }
      default:
        break;
    }
    SetSoftLabel();
    // Cleared before thState_ changes. The other way round, the main thread could start the next
    // job in between, and this thread would then clear the working_ that belongs to it.
    working_ = false;
    thState_ = THSTATE_SUCCEED;
  } catch (const std::exception& error) {
    thException_ = std::current_exception();
    thError_ = Log::Describe(error);
    working_ = false;
    thState_ = THSTATE_FAILURE;
  }
}

// --- Frames

bool MigrationForm::Update() {
  MyFormBase::Update();
  if (dialog_ && !dialog_->CheckUsable()) {
    // Taken out of dialog_ first, so that one answer is handled in one frame and not again in the
    // next.
    const Ref<SubForm> answered = std::exchange(dialog_, nullptr);
    // 0 is はい, the first of the choices that UpdateIdle passes.
    if (answered->dialogId_ == DLGID_MIG_START && answered->result_ == 0) ThreadStart(THMODE_MIG_START, {});
  }
  frame_ = NextCount(frame_);
  const int state = thState_;
  if (state == THSTATE_RUN) return true;
  if (state == THSTATE_NONE) {
    UpdateIdle();
    return true;
  }
  TakeOutcome();
  return true;
}

// The services act on a request before they answer it: a completed download is gone from them, and a started upload
// has its code. So a screen that closes while its worker runs lets it run on and applies the answer once it is in;
// the game waits for it before it quits. Only the error reports stay with a screen that is still there.
bool MigrationForm::Finish() {
  worker_.RunOnAfterClosing([this] {
    // THSTATE_NONE means that no job ran or that Update has already taken its outcome, so an
    // answer is not applied twice.
    if (thState_ != THSTATE_RUN && thState_ != THSTATE_NONE) TakeOutcome();
  });
  return MyFormBase::Finish();
}

void MigrationForm::TakeOutcome() {
  const int state = thState_;
  // Runs after the outcome is applied, even if applying it throws, so the same result cannot come
  // round again. ApplyResult must not start a job itself: this guard would wipe the new job's
  // state and arguments.
  const ScopeGuard finish([this] {
    thState_ = THSTATE_NONE;
    thArguments_.reset();
    thResult_.reset();
    thException_ = nullptr;
    // A form made for one ordered job closes whether that job succeeded or failed; the order is
    // cleared first, so a later outcome does not pop again.
    if (thExeOrderMode_ != -1) {
      thExeOrderMode_ = -1;
      thExeOrderArg_.reset();
      Pop();
    }
  });
  if (state == THSTATE_SUCCEED) {
    ApplyResult();
  } else if (thMode_ != THMODE_MIG_STATE) {
    // A failed start also drops the forced flag. A failed state query never gets here: it shows no
    // message and leaves the stored state alone.
    if (thMode_ == THMODE_MIG_START) mig_->SetForced(false);
    if (CheckUsable()) Push(Http::GetErrorCode() != 0 ? Http::GetErrorText() : LT(u"エラーが発生しました"));
  }
}

void MigrationForm::ApplyResult() {
  switch (thMode_) {
    case THMODE_MIG_START:
      mig_->SetState(VelmoBase::MIGRATION_START);
      mig_->SetCode(Take<String>(thResult_));
      // Saved before the screen closes, so that the state and the code survive the end of the app.
      apdat_.SaveSystem();
      Pop();
      break;
    case THMODE_MIG_READ:
      ApplyDownload(Take<Array<Bytes>>(thResult_));
      break;
    case THMODE_MIG_CANCEL:
    case THMODE_MIG_STATE: {
      const int answer = Take<int>(thResult_);
      // An answer that brings nothing new is not worth a write of the system save.
      if (answer == mig_->State()) break;
      mig_->SetState(answer);
      // The forced flag can outlast this answer only while the migration stands as started.
      if (answer != VelmoBase::MIGRATION_START) mig_->SetForced(false);
      apdat_.SaveSystem();
      break;
    }
    case THMODE_MIG_ACCOUNTT:
      // Empty if the account had no matching data; taking a value out of it would throw.
      if (!thResult_.has_value()) break;
      {
        const Array<String> fields = Take<Array<String>>(thResult_);
        kaUserId_ = fields[0];
        kaUserCode_ = fields[1];
        kaTimeStamp_ = std::stoll(fields[2].ToUtf8());
      }
      break;
    default:
      break;
  }
}

void MigrationForm::ApplyDownload(const Array<Bytes>& records) {
  // Both records are written before LoadSystem, which then works with the downloaded save. An
  // empty park record is written like a full one.
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, records[0]);
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, records[1]);
  apdat_.LoadSystem();
  mig_->SetForced(false);
  const Ref<Dialog> done = New<Dialog>(Dialog::DIALOG_INFO, LT(u"完了"));
  done->SetText(LT(u"データの移行が完了しました。\nアプリを再起動して下さい"));
  done->Show();
  VelmoService::GetInstance().Reboot();
  apdat_.PlayBgm(-1);
  migrationReboot_ = true;
  // With the account's data forgotten, UpdateIdle no longer offers it for a restore, and a later
  // Init may ask for it afresh.
  kaUserCode_ = u"";
  kaTimeStamp_ = 0;
  kaUserId_ = u"";
  LoginForm::ResetUsrObjId();
  formMan_.RemoveAllForms();
  if (formMan_.GetFormsNum() == 0) IApplication::GetInstance().Terminate();
}

void MigrationForm::UpdateIdle() {
  if (state_ != STATE_MIGRATION || !IsActive()) return;
  if (canvas_.CheckKeyRepeat(KEY_UP) || canvas_.CheckKeyRepeat(KEY_DOWN)) {
    // Up and down do the same with two entries: 1 - 0 is 1 and 1 - 1 is 0.
    migrationSelect_ = 1 - migrationSelect_;
  } else if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    if (migrationSelect_ == 0) {
      Push(LT(u"ゲームデータの移行を始めます"), LT(u"はい\tいいえ"), 0);
      // Push has put the new dialog in dialog_; the id is how Update recognises the answer as this
      // question's.
      dialog_->dialogId_ = DLGID_MIG_START;
    } else if (LoginForm::IsLogined() && kaTimeStamp_ >= 1) {
      AskRestore();
    } else {
      OpenCodeEntry();
    }
  } else if (apdat_.IsPushSoftLabel(3)) {
    Pop();
  }
}

void MigrationForm::AskRestore() {
  const Ref<JCalendar> stamp = JCalendar::GetInstance();
  // The stamp counts seconds and the calendar takes milliseconds.
  stamp->SetTimeInMillis(kaTimeStamp_ * 1000);
  // Months count from 0, hence the + 1: March is 2 and is written as 03.
  date_ = Concat(stamp->Get(JCalendar::YEAR), u"/", TimeUtil::TwoDigits(stamp->Get(JCalendar::MONTH) + 1), u"/",
                 TimeUtil::TwoDigits(stamp->Get(JCalendar::DATE)), u" ",
                 TimeUtil::TwoDigits(stamp->Get(JCalendar::HOUR_OF_DAY)), u":",
                 TimeUtil::TwoDigits(stamp->Get(JCalendar::MINUTE)), u":",
                 TimeUtil::TwoDigits(stamp->Get(JCalendar::SECOND)));
  const Ref<Dialog> question = New<Dialog>(Dialog::DIALOG_YESNOCANCEL, LT(u"データ受信"));
  // The labels fill the yes, no and cancel buttons in that order, so ｺｰﾄﾞ入力 answers BUTTON_YES and
  // はい answers BUTTON_CANCEL. The tests below follow the positions, not the usual meaning of the
  // names; the middle button starts nothing.
  question->SetButtons({LT(u"ｺｰﾄﾞ入力"), LT(u"いいえ"), LT(u"はい")});
  question->SetText(StringUtil::Replace(
      LT(u"最終更新[<0>]<br>ヴェルモアカウントに紐づいたデータが見つかりました。<br>このデータで復元しますか?"), date_));
  const int answer = question->Show();
  if (answer == Dialog::BUTTON_CANCEL) {
    ThreadStart(THMODE_MIG_READ, kaUserCode_);
  } else if (answer == Dialog::BUTTON_YES) {
    OpenCodeEntry();
  }
}

void MigrationForm::OpenCodeEntry() {
  panel::MainPanel entry(LT(u"ﾃﾞｰﾀｺｰﾄﾞを入力して下さい"), u"", kCodeLength, 1, LT(u"ﾃﾞｰﾀｺｰﾄﾞ"));
  const String code = entry.Show(canvas_);
  // A null code starts no job. Otherwise the argument is stored as a String, the type that Run
  // takes out for THMODE_MIG_READ.
  if (!code.IsNull()) ThreadStart(THMODE_MIG_READ, code);
}

// --- Drawing

std::array<int, 2> MigrationForm::GetAnchorPos(int w, int h, int offX, int offY, int areaW, int areaH, int anchor) {
  std::array<int, 2> at{0, 0};
  // The centre is set first and the edges then replace one axis each. A box of 100 by 40 in an
  // area of 240 by 240 is centred at 70, 100; with the top flag added it goes to 70, 0. Of two
  // opposite edges the later test wins, so bottom beats top and right beats left.
  if (anchor & Graphics::ANCHOR_CENTER) at = {(areaW - w) / 2, (areaH - h) / 2};
  if (anchor & Graphics::ANCHOR_TOP) at[1] = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) at[1] = areaH - h;
  if (anchor & Graphics::ANCHOR_LEFT) at[0] = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) at[0] = areaW - w;
  return {at[0] + offX, at[1] + offY};
}

std::array<int, 2> MigrationForm::GetAnchorPos(int w, int h) const {
  return GetAnchorPos(w, h, 0, 0, GetGameWidth(), GetGameHeight(), Graphics::ANCHOR_CENTER);
}

void MigrationForm::FillBox(Graphics& g, int x, int y, int w, int h, std::initializer_list<int> colors) {
  // All colours but the last are one-pixel rings from the outside in, and the last is the fill.
  // Three colours on a box of 20 by 10 give rings at 0 and 1 and a fill of 16 by 6 at offset 2; a
  // single colour is all fill.
  const int rings = static_cast<int>(colors.size()) - 1;
  if (rings < 0) return;
  int i = 0;
  for (const int color : colors) {
    if (i == rings) break;
    g.DrawRect(x + i, y + i, w - 2 * i, h - 2 * i, color);
    ++i;
  }
  const int fill = *(colors.end() - 1);
  // A value above 0xFFFFFF has a nonzero alpha byte; with alpha 0 the inside is left as it was.
  // The cast matters because an opaque colour is negative as an int and would fail the test.
  if (static_cast<uint32_t>(fill) > 0xFFFFFF) g.FillRect(x + rings, y + rings, w - 2 * rings, h - 2 * rings, fill);
}

void MigrationForm::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  // Four strips and a middle leave the corners free for the quarter discs, without overlapping.
  // With 40 by 20 and r = 5 the middle is 30 by 10; r must not exceed half of either side, or
  // these sizes turn negative.
  g.FillRect(x, y + r, r, h - 2 * r);
  g.FillRect(x + w - r, y + r, r, h - 2 * r);
  g.FillRect(x + r, y, w - 2 * r, r);
  g.FillRect(x + r, y + h - r, w - 2 * r, r);
  g.FillRect(x + r, y + r, w - 2 * r, h - 2 * r);
  // Each disc is 2r wide, but a quarter of it is drawn, starting at 90 degrees for the top left,
  // 180 for the bottom left, 0 for the top right and 270 for the bottom right.
  g.FillArc(x, y, 2 * r, 2 * r, 90, 90);
  g.FillArc(x, y + h - 2 * r, 2 * r, 2 * r, 180, 90);
  g.FillArc(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
  g.FillArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 90);
}

// What the screen shows is MigrationFormLayout's.
void MigrationForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  online_layout::CentreLayout(g, *this);
  // Puts the origin back however the drawing ends, so that what is drawn next does not start from
  // the centred page.
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  if (IsActive() && layout_) layout_->Draw(g);
}

}  // namespace merrow
