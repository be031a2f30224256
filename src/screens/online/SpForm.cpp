#include "screens/online/SpForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/TouchOption.h"
#include "framework/app/UIException.h"
#include "framework/base/JCalendar.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/TimeUtil.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/ConnectionException.h"
#include "framework/services/Http.h"
#include "framework/text/MainPanel.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "screens/online/OnlineLayout.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
using namespace online_layout;
namespace {

constexpr int kWindowWidth = 220;
constexpr int kWindowBaseHeight = 48, kPlainRowHeight = 19, kSlotRowHeight = 35;
constexpr int kSoftLabelsMain[2] = {0, 3};
constexpr int kRowValue = 0x20000;
constexpr int kInquiryCodeLength = 12;
constexpr int kRowsWithSize = 3;  // Id, label and size: a row that can be sent.

// "2026.12.28_16.05.09", in local time.
String TimeStamp() {
  const Ref<JCalendar> now = JCalendar::GetInstance();
  return Concat(
      now->Get(JCalendar::YEAR), u".", TimeUtil::TwoDigits(now->Get(JCalendar::MONTH) + 1), u".",
      TimeUtil::TwoDigits(now->Get(JCalendar::DATE)), u"_", TimeUtil::TwoDigits(now->Get(JCalendar::HOUR_OF_DAY)), u".",
      TimeUtil::TwoDigits(now->Get(JCalendar::MINUTE)), u".", TimeUtil::TwoDigits(now->Get(JCalendar::SECOND)));
}

String ShortTypeName(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  if (!own) return u"";
  const String name = own->ClassName();
  const int dot = std::max(name.LastIndexOf(u'.'), name.LastIndexOf(u':'));
  return name.Substring(dot + 1);
}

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
  const int at = type.IsEmpty() ? -1 : whole.IndexOf(type);
  text += at >= 0 ? whole.Substring(at) : whole;
  if (const auto* connection = dynamic_cast<const ConnectionException*>(&error))
    text += Concat(u",", connection->GetStatus());
  if (const auto* screen = dynamic_cast<const UIException*>(&error)) text += Concat(u",", screen->GetStatus());
  return text;
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORMID_SP) {}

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
    MyFormBase::SetSoftLabel(0, 0);
  }
}

int SpForm::GetTouchValue(int type, int index) {
  if ((type & 0xFFFF0000) == kRowValue) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void SpForm::SetTouchValue(int type, int value) {
  if ((type & 0xFFFF0000) == kRowValue) {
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
    for (int record = 0; record < store->GetNumRecords(); ++record) size += std::max(0, store->GetRecordSize(record));
    return size;
  } catch (const std::exception&) {
    return 0;
  }
}

void SpForm::AddRows() {
  commands_.Add(Array<String>{Concat(kSendSystem), LT(u"全てのﾃﾞｰﾀを送信"), Concat(RecordStoreSize())});
  if (!text_.IsNull()) commands_.Add(Array<String>{Concat(kShowError), LT(u"エラー内容を表示する"), u"-1"});
  if (!crashReport_) commands_.Add(Array<String>{Concat(kInquiryCode), LT(u"お問合せコードを入力"), u"-1"});
}

bool SpForm::Init() {
  MyFormBase::Init();
  commands_ = {};
  date_ = TimeStamp();
  if (state_ == STATE_SEND_LIGHT) {
    StartWorker();
  } else {
    ChangeState(STATE_MAIN);
    AddRows();
  }
  return true;
}

void SpForm::StartWorker() {
  working_ = true;
  worker_.Start(this, [this] { Run(); });
}

// The service deletes a received file once it has handed it out, so a screen that closes while its worker runs lets
// it run on, and keeps the file once it is in; the game waits for it before it quits. A send needs nothing more: the
// service has it, and its report is only shown.
bool SpForm::Finish() {
  worker_.RunOnAfterClosing([this] {
    if (state_ == STATE_RECV && succeed_ && !recv_.IsNullOrEmpty()) ApplyReceivedData();
  });
  return true;
}

// --- Dialogs

void SpForm::ShowDialog(const String& text, const String& buttons) {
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
    auto carrier = New<SubForm>();
    carrier->result_ = answer == Dialog::BUTTON_YES ? 1 : 0;
    pendingDialog_ = carrier;
  }
}

bool SpForm::TakeDialogAnswer(int& answer) {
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
      ChangeState(std::stoi(commands_[select_][0].ToUtf8()) == kInquiryCode ? STATE_RECV : STATE_SEND);
      StartWorker();
    } else if (state_ == STATE_SEND || state_ == STATE_RECV) {
      if (yes) {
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
  if (working_) return true;
  if (state_ == STATE_SEND) UpdateSending();
  if (state_ == STATE_SEND_LIGHT) UpdateLightSend();
  if (state_ == STATE_RECV) UpdateReceiving();
  return true;
}

void SpForm::UpdateMain() {
  if (working_ || pendingDialog_) return;
  const int rows = commands_.Count();
  if (canvas_.CheckKeyRepeat(KEY_UP)) {
    select_ = (select_ + rows - 1) % rows;
  } else if (canvas_.CheckKeyRepeat(KEY_DOWN)) {
    select_ = (select_ + 1) % rows;
  } else if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    const Array<String>& row = commands_[select_];
    if (row.Length() < kRowsWithSize) return;
    const int id = std::stoi(row[0].ToUtf8());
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
  } else if (apdat_.IsPushSoftLabel(3)) {
    Pop();
  }
}

void SpForm::OpenInquiryCode() {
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
  if (!code.IsNull()) StartReceive(code);
}

void SpForm::StartReceive(const String& code) {
  task_ = {};
  hasTask_ = false;
  taskMax_ = 0;
  send_ = select_;
  recvDataId_ = code;
  ChangeState(STATE_RECV);
  StartWorker();
}

void SpForm::EmptyErrorLogs() {
  apdat_.sysSave_->strs[SYSSAVES_ERROR] = u"";
  apdat_.sysSave_->strs[SYSSAVES_SAVE_ERROR] = u"";
  apdat_.SaveSystem();
}

void SpForm::AskRetry() { ShowDialog(LT(u"エラーが発生しました\nリトライしますか？"), LT(u"はい\tいいえ")); }

void SpForm::UpdateSending() {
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

int SpForm::Progress() const { return taskMax_ == 0 ? 0 : (taskMax_ - pending_) * 100 / taskMax_; }

// --- Drawing

void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  online_layout::CentreLayout(g, *this);
  const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
  if (!apdat_.IsTopForm(this) || state_ == STATE_SEND_LIGHT) return;

  int height = kWindowBaseHeight;
  for (const Array<String>& row : commands_) height += std::stoi(row[0].ToUtf8()) < 0 ? kPlainRowHeight : kSlotRowHeight;
  Edges box;
  try {
    box = DrawWindow(g, kWindowWidth, height, LT(u"お問合せﾃﾞｰﾀの送信"), 6, 6, 21, WNDFLAG_BOX).box;
  } catch (const std::exception&) {
    const int top = 135 - height / 2, left = 10;
    box = {top + 6, left + kWindowWidth - 6, top + height - 15 - 21, left + 6};
  }
  if (state_ == STATE_MAIN) DrawRows(g, box);
  if (state_ == STATE_SEND || state_ == STATE_RECV) DrawTransfer(g, box);
}

void SpForm::DrawRows(Graphics& g, const Edges& box) {
  int y = box.top + 6;
  for (int i = 0; i < commands_.Count(); ++i) {
    const Array<String>& row = commands_[i];
    const int id = std::stoi(row[0].ToUtf8());
    const int extra = id < 0 ? 0 : 16;
    if (i == select_) g.FillRect(box.left + 4, y - 2, box.Width() - 8, extra + 16, Graphics::GetColorOfRGB(200, 200, 255));
    GameView::AddTouch(g, GameView::ID_DLGSEL, box.left + 4, y - 2, box.Width() - 8, 16, kRowValue + i,
                       TouchOption::Create()->Margin(0, 0, 10, extra + 10));
    const int shade = row.Length() < kRowsWithSize ? 128 : 30;
    g.SetColor(Graphics::GetColorOfRGB(shade, shade, shade));
    const bool emptySlot = id >= 0 && row.Length() < kRowsWithSize;
    g.DrawString(row[1], box.left + 30 - (id < 0 ? 20 : 0), y + (emptySlot ? 10 : 0));
    if (row.Length() >= kRowsWithSize && row[2] != u"-1")
      g.DrawString(Concat((std::stoll(row[2].ToUtf8()) + 1023) / 1024, u"k"), box.right - 10, y, Graphics::ANCHOR_RIGHT);
    if (id >= 0) {
      if (row.Length() > 3) g.DrawString(row[3], box.left + (box.right - box.left - 124) / 2 + 90, y, Graphics::ANCHOR_CENTER);
      y += 16;
    }
    g.DrawLine(box.left + 2, y + 15, box.right - 3, y + 15, 1, Graphics::GetColorOfRGB(206, 187, 153));
    y += 3 + 16;
  }
  g.SetColor(Graphics::GetColorOfRGB(60, 100, 200));
  g.DrawString(LT(u"送る内容を選んでください"), kLayoutSize / 2, box.bottom + 4, Graphics::ANCHOR_CENTER);
}

void SpForm::DrawTransfer(Graphics& g, const Edges& box) {
  static constexpr int kDotsAt[16] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
  const String label = state_ == STATE_SEND ? LT(u"データの送信中") : LT(u"データの受信中");
  const int y = box.top + (box.Height() - 28) / 2;
  const int width = g.StringWidth(label);
  g.SetColor(Graphics::GetColorOfRGB(30, 30, 30));
  g.DrawString(Concat(label, String(u"...").Substring(0, kDotsAt[frame_ % 16])), 105 - width / 2, y);
  g.DrawString(Concat(Progress(), u"%"), 105 + width / 2 + 19, y);
  g.DrawString(LT(u"電源キーを押さないでください。"), kLayoutSize / 2, y + 16, Graphics::ANCHOR_CENTER);
}

}  // namespace merrow
