/*
 * Runs the support screen on the main thread: it builds the rows, turns keys and touches into a
 * choice, asks for confirmation and hands the transfer to a worker. state_ tells both sides what
 * to do, so it is set before the worker starts. While working_ is true, Update stops short of the
 * result; once the worker clears it, succeed_ and errorCode_ decide between closing, applying a
 * received file and offering a retry. Questions are answered some frames later through
 * pendingDialog_. task_ and hasTask_ outlast a failure, which lets a retry continue where the
 * transfer stopped.
 */
#include "screens/online/SpForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/UIException.h"
#include "framework/base/JCalendar.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/TimeUtil.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/services/ConnectionException.h"
#include "framework/services/Http.h"
#include "framework/text/MainPanel.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "screens/online/OnlineLayout.h"
#include "screens/online/SpFormLayout.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"

namespace merrow {
using namespace online_layout;
namespace {

constexpr int kSoftLabelsMain[2] = {AppData::SOFT_NONE, AppData::SOFT_MODORU};
constexpr int kTouchKindMask = 0xFFFF0000;  // Above the row, what a touch value stands for.
constexpr int kInquiryCodeLength = 12;
constexpr int kPercent = 100;

// "2026.12.28_16.05.09", in local time.
String TimeStamp() {
  const Ref<JCalendar> now = JCalendar::GetInstance();
  // JCalendar counts months from 0, so December's 11 has to become 12.
  return Concat(
      now->Get(JCalendar::YEAR), u".", TimeUtil::TwoDigits(now->Get(JCalendar::MONTH) + 1), u".",
      TimeUtil::TwoDigits(now->Get(JCalendar::DATE)), u"_", TimeUtil::TwoDigits(now->Get(JCalendar::HOUR_OF_DAY)), u".",
      TimeUtil::TwoDigits(now->Get(JCalendar::MINUTE)), u".", TimeUtil::TwoDigits(now->Get(JCalendar::SECOND)));
}

// Cuts the class name after its last '.' or ':', so "merrow::IOException" gives "IOException";
// without either, both searches give -1 and the whole name stays. An exception that is not the
// framework's own gives an empty string.
String ShortTypeName(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  if (!own) return u"";
  const String name = own->ClassName();
  const int dot = std::max(name.LastIndexOf(u'.'), name.LastIndexOf(u':'));
  return name.Substring(dot + 1);
}

// Builds the text that the error row shows. A failed request comes first: an address ending in
// "/upload.php" with code 500 gives "upload,500" on a line of its own. The exception's text
// follows, and then the status if it is a connection or UI exception.
String Describe(const std::exception& error) {
  String text = u"";
  const String url = Http::GetErrorUrl();
  if (!url.IsNullOrEmpty()) {
    String name = url.Substring(url.LastIndexOf(u'/') + 1);
    if (name.Contains(u'.')) name = name.Substring(0, name.LastIndexOf(u'.'));
    text = Concat(name, u",", Http::GetErrorCode(), u"\n");
  }
  const auto* own = dynamic_cast<const Exception*>(&error);
  const String whole = own ? own->ToString() : String::FromUtf8(error.what());
  const String type = ShortTypeName(error);
  // Drops whatever stands before the short type name. An empty name must not be searched for, so
  // it counts as not found and the text stays whole.
  const int at = type.IsEmpty() ? -1 : whole.IndexOf(type);
  text += at >= 0 ? whole.Substring(at) : whole;
  if (const auto* connection = dynamic_cast<const ConnectionException*>(&error))
    text += Concat(u",", connection->GetStatus());
  if (const auto* screen = dynamic_cast<const UIException*>(&error)) text += Concat(u",", screen->GetStatus());
  return text;
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORMID_SP) {}

// The text is made at once, while Http still holds the address and code of the request that
// failed.
SpForm::SpForm(const std::exception& error) : SpForm() { text_ = Describe(error); }

namespace {

// The frame loop goes on and runs the screen; a loop of its own would get no paint and so no input.
bool ShowInPlaceOfAll(const Ref<SpForm>& form) {
  FormManager& forms = FormManager::GetInstance();
  forms.RemoveAllForms();
  forms.Push(form);
  return true;
}

}  // namespace

// A failed start: the player asked for support, who may send a save back under an inquiry code.
bool SpForm::Show(const std::exception& error) { return ShowInPlaceOfAll(New<SpForm>(error)); }

bool SpForm::Show(const std::exception& error, bool) {
  const Ref<SpForm> form = New<SpForm>(error);
  // Set before the form is pushed, because AddRows leaves out the inquiry code row by this flag.
  form->crashReport_ = true;
  return ShowInPlaceOfAll(form);
}

void SpForm::SetInfoSendMode() {
  crashReport_ = true;
  ChangeState(STATE_SEND_LIGHT);
}

void SpForm::AddCommand(int id, const String& label) { commands_.Add(Array<String>{Concat(id), label}); }

void SpForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

void SpForm::SetSoftLabel() {
  if (state_ == STATE_MAIN) {
    MyFormBase::SetSoftLabel(kSoftLabelsMain[0], kSoftLabelsMain[1]);
  } else {
    MyFormBase::SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  }
}

// Row regions carry kRowValue plus the row: 0x20003 masked gives 0x20000, so it is a row's. Keys
// and touches share select_, and other kinds go to the base class.
int SpForm::GetTouchValue(int type, int index) {
  if ((type & kTouchKindMask) == kRowValue) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void SpForm::SetTouchValue(int type, int value) {
  if ((type & kTouchKindMask) == kRowValue) {
    select_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

// --- Rows

int SpForm::RecordStoreSize() {
  try {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    int size = 0;
    // A negative size counts as nothing instead of lowering the sum.
    for (int record = 0; record < store->GetNumRecords(); ++record) size += std::max(0, store->GetRecordSize(record));
    return size;
  } catch (const std::exception&) {
    return 0;
  }
}

void SpForm::AddRows() {
  // This row is always added, so the list is never empty in STATE_MAIN, and UpdateMain relies on
  // that when it divides by the row count.
  commands_.Add(Array<String>{Concat(kSendSystem), LT(u"全てのﾃﾞｰﾀを送信"), Concat(RecordStoreSize())});
  // The third field is what makes a row selectable in CanBeSent; kNoSize fills it without a size
  // being drawn.
  if (!text_.IsNull()) commands_.Add(Array<String>{Concat(kShowError), LT(u"エラー内容を表示する"), kNoSize});
  if (!crashReport_) commands_.Add(Array<String>{Concat(kInquiryCode), LT(u"お問合せコードを入力"), kNoSize});
}

bool SpForm::Init() {
  MyFormBase::Init();
  layout_ = New<SpFormLayout>(*this);
  commands_ = {};
  // Taken once for the screen, so that all pieces of an upload, retried ones too, carry the same
  // date.
  date_ = TimeStamp();
  // The light send has no rows and asks nothing; the state was set before Init, and the worker
  // starts right away.
  if (state_ == STATE_SEND_LIGHT) {
    StartWorker();
  } else {
    ChangeState(STATE_MAIN);
    AddRows();
  }
  return true;
}

void SpForm::StartWorker() {
  // Set before the start: set afterwards, it could overwrite the clearing by a worker that
  // finished quickly, and Update would wait for good.
  working_ = true;
  worker_.Start(this, [this] { Run(); });
}

// The service deletes a received file once it has handed it out, so a screen that closes while its worker runs lets
// it run on, and keeps the file once it is in; the game waits for it before it quits. A send needs nothing more: the
// service has it, and its report is only shown.
bool SpForm::Finish() {
  worker_.RunOnAfterClosing([this] {
    // Applying a file takes it out of recv_, so one that UpdateReceiving has already applied is
    // not applied again here.
    if (state_ == STATE_RECV && succeed_ && !recv_.IsNullOrEmpty()) ApplyReceivedData();
  });
  return true;
}

// --- Dialogs

void SpForm::ShowDialog(const String& text, const String& buttons) {
  // With the common resources loaded, the question is a form of the game and its answer comes in a
  // later frame. Otherwise the framework's dialog blocks until it is answered.
  if (AppData::GetResourceManager(R::Res::COM)) {
    Push(text, buttons.Replace(u"\t", u","));
    pendingDialog_ = dialog_;
    return;
  }
  const bool question = buttons.Contains(u'\t');
  const Ref<Dialog> dialog = New<Dialog>(question ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, LT(u"メッセージ"));
  dialog->SetText(text);
  const int answer = dialog->Show();
  if (question) {
    // This form is never pushed; it only carries the answer, so that TakeDialogAnswer reads both
    // kinds of dialog in the same way.
    auto carrier = New<SubForm>();
    carrier->result_ = answer == Dialog::BUTTON_YES ? 1 : 0;
    pendingDialog_ = carrier;
  }
}

bool SpForm::TakeDialogAnswer(int& answer) {
  // While the dialog is still usable it has not been answered. Once read, the answer is dropped,
  // so each one is acted on once.
  if (!pendingDialog_ || pendingDialog_->CheckUsable()) return false;
  answer = pendingDialog_->result_;
  pendingDialog_ = nullptr;
  return true;
}

// --- Frames

bool SpForm::Update() {
  MyFormBase::Update();
  int answer = 0;
  if (TakeDialogAnswer(answer)) {
    const bool yes = answer == 1;
    if (state_ == STATE_MAIN && yes) {
      task_ = {};
      hasTask_ = false;
      taskMax_ = 0;
      send_ = select_;
      // The state comes before StartWorker, because Run chooses between sending and receiving by
      // it.
      ChangeState(IdOf(commands_[select_]) == kInquiryCode ? STATE_RECV : STATE_SEND);
      StartWorker();
    } else if (state_ == STATE_SEND || state_ == STATE_RECV) {
      if (yes) {
        // task_ is left as it is, so the worker goes on with the first piece that did not get
        // through.
        StartWorker();
      } else {
        task_ = {};
        hasTask_ = false;
        ChangeState(STATE_MAIN);
      }
    }
  }
  frame_ = NextCount(frame_);
  if (state_ == STATE_MAIN) UpdateMain();
  // Past this point the worker has finished, and its results can be read without a lock.
  if (working_) return true;
  if (state_ == STATE_SEND) UpdateSending();
  if (state_ == STATE_SEND_LIGHT) UpdateLightSend();
  if (state_ == STATE_RECV) UpdateReceiving();
  return true;
}

void SpForm::UpdateMain() {
  // An open question holds the choice still, since a yes sends the row that select_ names at that
  // moment.
  if (working_ || pendingDialog_) return;
  const int rows = commands_.Count();
  if (canvas_.CheckKeyRepeat(KEY_UP)) {
    // Adding the count before subtracting keeps the value from going negative: with 3 rows, up
    // from row 0 gives (0 + 3 - 1) % 3 = 2.
    select_ = (select_ + rows - 1) % rows;
  } else if (canvas_.CheckKeyRepeat(KEY_DOWN)) {
    select_ = (select_ + 1) % rows;
  } else if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    const Array<String>& row = commands_[select_];
    if (!CanBeSent(row)) return;
    const int id = IdOf(row);
    if (id == kSendSystem) {
      ShowDialog(LT(u"全てのデータを送信します"), LT(u"はい\tいいえ"));
    } else if (id == kSendAll) {
      ShowDialog(u"まるごと送信します", u"はい\tいいえ");
    } else if (id == kShowError) {
      canvas_.ImeOnBlock(text_, 0, 1);
    } else if (id == kInquiryCode) {
      OpenInquiryCode();
    } else {
      ShowDialog(LT(u"お問合せデータを送信します\n個人情報は送信されません"), LT(u"はい\tいいえ"));
    }
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Pop();
  }
}

void SpForm::OpenInquiryCode() {
  // The entry panel takes over until it returns, so the labels are cleared and updated here, and
  // SetSoftLabel brings them back afterwards.
  canvas_.SetSoftLabel(u"", u"");
  canvas_.UpdateSoftLabel();
  if (Config::DEBUG) {
    const Ref<Dialog> debug = New<Dialog>(Dialog::DIALOG_YESNO, u"※デバッグ※");
    debug->SetText(u"'save.bin'をダウンロードしますか？");
    if (debug->Show() == Dialog::BUTTON_YES) return StartReceive(u"");
  }
  panel::MainPanel entry(LT(u"サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), recvDataId_, kInquiryCodeLength, 0,
                         LT(u"お問合せｺｰﾄﾞ"));
  const String code = entry.Show(canvas_);
  SetSoftLabel();
  // Null means that no code was entered, and the screen stays on its rows.
  if (!code.IsNull()) StartReceive(code);
}

void SpForm::StartReceive(const String& code) {
  // Without this, Download would take pieces left from an earlier code for its own and never ask
  // for the new file's size.
  task_ = {};
  hasTask_ = false;
  taskMax_ = 0;
  send_ = select_;
  recvDataId_ = code;
  ChangeState(STATE_RECV);
  StartWorker();
}

// Called only after a successful send, whose inquiry text carried both logs; saving keeps them
// empty after a restart.
void SpForm::EmptyErrorLogs() {
  apdat_.sysSave_->strs[SYSSAVES_ERROR] = u"";
  apdat_.sysSave_->strs[SYSSAVES_SAVE_ERROR] = u"";
  apdat_.SaveSystem();
}

void SpForm::AskRetry() { ShowDialog(LT(u"エラーが発生しました\nリトライしますか？"), LT(u"はい\tいいえ")); }

void SpForm::UpdateSending() {
  // Keeps AskRetry from opening a new question in every frame while the last one waits.
  if (pendingDialog_) return;
  if (!succeed_) return AskRetry();
  EmptyErrorLogs();
  CloseWithThanks();
}

void SpForm::CloseWithThanks() {
  const Ref<Dialog> done = New<Dialog>(Dialog::DIALOG_INFO, LT(u"完了"));
  done->SetText(crashReport_ ? LT(u"送信ありがとうございました。\n調査完了まで時間がかかる場合がございます。\n\n※ストアで最新版"
                                  u"をご確認ください。\n※アプリは削除しないでください。")
                             : LT(u"送信を完了しました。\nご協力ありがとうございます。\nサポートへのご連絡も\nお願い致します。"));
  done->Show();
  Pop();
}

void SpForm::UpdateLightSend() {
  if (!succeed_) return;
  EmptyErrorLogs();
  Pop();
}

void SpForm::UpdateReceiving() {
  if (pendingDialog_) return;
  if (succeed_) return ApplyReceivedData();
  // The service has no file under this code, so a retry is not offered: the task is dropped and
  // the rows come back.
  if (errorCode_ == kErrorNoSuchData) {
    const Ref<Dialog> missing = New<Dialog>(Dialog::DIALOG_INFO, LT(u"失敗"));
    missing->SetText(LT(u"該当するデータが存在しません。"));
    missing->Show();
    task_ = {};
    hasTask_ = false;
    ChangeState(STATE_MAIN);
    return;
  }
  AskRetry();
}

// Counts pieces, not bytes: with 4 pieces and 3 pending it gives (4 - 3) * 100 / 4 = 25. Until the
// task is made taskMax_ is 0, which must not be divided by.
int SpForm::Progress() const { return taskMax_ == 0 ? 0 : (taskMax_ - pending_) * kPercent / taskMax_; }

// --- Drawing

// What the screen shows is SpFormLayout's.
void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  online_layout::CentreLayout(g, *this);
  // CentreLayout moves the origin; the guard puts it back even if the layout throws.
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  if (apdat_.IsTopForm(this) && layout_) layout_->Draw(g);
}

}  // namespace merrow
