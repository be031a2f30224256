/*
 * Runs the account deletion as a small state machine of five pages. ChangePage is the one place
 * that enters a page: it resets the choice and the padlocks, sets the text, and on the deletion
 * page starts the worker. Update moves between pages on the player's input, while Draw lays out
 * the current page and registers the touch regions that produce that input. The worker reports
 * back through the atomic thState_ alone, which UpdateDeletion polls each frame; forms are pushed
 * and popped from there, not from the worker.
 */
#include "framework/app/AccountDeleteForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/DialogForm.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/LibraryLook.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "framework/data/Size.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoBase.h"
#include "framework/text/TextLayout.h"
#include "platform/Digest.h"

namespace velmo {
namespace {

// Serves as the window's title and as the label of the delete button on the padlock page.
constexpr String TITLE_MESSAGE = u"アカウント削除";
// Indexed by Page, so the order and number of the texts must follow that enum.
constexpr String kPageMessages[] = {
    u"<co=ff0000>アカウントの削除</"
    u"co>を行います。<br><br>ゲーム内の全データが削除され、<br>有償アイテムの権利も全て失います。<br>"
    u"※削除後は<co=ff0000>復旧不可</co>となります<br><br>アカウントを削除しますか？",
    u"四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</co>を押してください。",
    u"最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？",
    u"通信中",
    u"アカウントの削除が完了しました。<br>ゲームを終了します。",
};
constexpr int kWindowWidth = 212, kWindowHeight = 200, kMessageHeight = 138;
// The page text's margin within the window, and its top below the title.
constexpr int kTextInset = 4, kTextTop = 28;
constexpr int kButtonWidth = 99, BUTTON_PADING = 6, kButtonsTop = 178;
// A button's touch region reaches this far above it, and is this tall.
constexpr int kButtonTouchReach = 12, kButtonTouchHeight = 40;
// The padlocks stand in the corners: the first one's centre, and the steps to the next column and row.
constexpr Point kFirstPadlock{16, 100};
constexpr Size kPadlockSpacing{181, 80};
constexpr int kPadlockTouchSide = 64;
constexpr int kDeleteButtonTop = 128;
// The password is this stretch of the digest's hexadecimal text.
constexpr size_t kPasswordStart = 22, kPasswordLength = 16;

// A lone button's left edge: the window's spare width halved.
int CentredButtonLeft(const Rect& window) { return window.X + (kWindowWidth - kButtonWidth) / 2; }

}  // namespace

AccountDeleteForm::AccountDeleteForm(String operation_mode, String other)
    : LibraryFormBase(FORMID_ACCOUNT_DELETE),
      sendInfoOperationMode_(std::move(operation_mode)),
      sendInfoOther_(std::move(other)),
      textLay_(New<TextLayout>(true, true)) {
  textLay_->SetSize(kWindowWidth - 2 * kTextInset, kMessageHeight);
  textLay_->SetLineSpace(4);
  textLay_->SetColor(look::kTextColor);
}

AccountDeleteForm::~AccountDeleteForm() = default;

// Joins the friend id and the user id, in that order, and cuts a stretch from the hexadecimal
// digest. The same ids and the same DEBUG setting give the same text, so it can be worked out
// again at any time and is not stored.
String AccountDeleteForm::MakePassword() {
  const VelmoBase& service = VelmoBase::GetInstance();
  const Bytes ids = Bytes::From((service.GetFriendId() + service.GetUserId()).ToUtf8());
  // The stretch fits either digest: it ends at 22 + 16 = 38, within the 40 digits of SHA-1 and the
  // 64 of SHA-256.
  const auto digest = Config::DEBUG ? Digest::Sha1(ids.Span()) : Digest::Sha256(ids.Span());
  return String::FromUtf8(Digest::ToHex(digest).substr(kPasswordStart, kPasswordLength));
}

bool AccountDeleteForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel(u"", u"戻る");
  ChangePage(PAGE_0_SELECT);
  return true;
}

// Stepping back enters a page through here as well, so a return from the last question to the
// padlocks finds all four locked again. The choice starts at No, so a Yes given on one page never
// carries over to the next.
void AccountDeleteForm::ChangePage(int page) {
  page_ = static_cast<Page>(page);
  select_ = SELECT_NO;
  lock_.fill(true);
  textLay_->SetText(LT(kPageMessages[page]));
  textLay_->Flush();
  if (page_ != PAGE_3_DELETE) return;
  SetSoftLabel(u"", u"");
  // Set before the worker starts. On a retry the state still holds the last failure, which
  // UpdateDeletion would otherwise take for the new result; set after the start, it could
  // overwrite a result already reported.
  thState_ = THSTATE_RUN;
  deletion_.Start(this, [this] { Run(); });
}

// The service may already have deleted the account when the form is closed from outside, as by quitting, so the
// request runs on, and the worker removes the records after it: records left behind would stand for an account that
// is gone. The game waits for it before it quits.
bool AccountDeleteForm::Finish() {
  deletion_.RunOnAfterClosing();
  return LibraryFormBase::Finish();
}

void AccountDeleteForm::GoBack() {
  if (page_ == PAGE_0_SELECT) {
    Pop();
  } else {
    ChangePage(page_ - 1);
  }
}

// The request comes first, so that its failure leaves the records alone.
void AccountDeleteForm::Run() {
  try {
    VelmoBase::GetInstance().ConnectUser(sendInfoOperationMode_, sendInfoOther_);
    RecordStore::OpenRecordStore(0)->RemoveAllRecord();
    if (deleteFunc_) deleteFunc_();
    // Comes last, so that the closing page appears only after the request, the removal of the
    // records and the callback have all ended.
    thState_ = THSTATE_SUCCEED;
  } catch (const Exception& error) {
    Log::Info(error);
    thState_ = THSTATE_FAILURE;
  }
}

bool AccountDeleteForm::Update() {
  LibraryFormBase::Update();
  if (page_ == PAGE_3_DELETE) {
    UpdateDeletion();
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (page_ == PAGE_4_EXIT) return formManager_->RemoveAllForms();
    // Yes goes one page on and No one page back, which on the first page closes the form.
    select_ == SELECT_YES ? ChangePage(page_ + 1) : GoBack();
  } else if (IsPushSoftLabel(u"戻る")) {
    GoBack();
  }
  return true;
}

// No key leaves this page while the deletion runs.
void AccountDeleteForm::UpdateDeletion() {
  // Taking the question out of the field makes its answer count once. Yes enters the deletion page
  // again, which resets the state and starts a new request; any other result closes this form.
  // While there is no question, the worker's state decides, and a running worker matches no
  // branch.
  if (const Ref<DialogForm> question = std::exchange(dialogForm_, nullptr)) {
    if (question->result_ == Dialog::BUTTON_YES) return ChangePage(PAGE_3_DELETE);
    Pop();
  } else if (thState_ == THSTATE_SUCCEED) {
    ChangePage(PAGE_4_EXIT);
  } else if (thState_ == THSTATE_FAILURE) {
    dialogForm_ = New<DialogForm>(Dialog::DIALOG_YESNO, LT(u"メッセージ"),
                                  LT(u"エラーが発生しました<br>リトライしますか？"), nullptr, false);
    Push(dialogForm_);
  }
}

bool AccountDeleteForm::OnTouchEvent(TouchEvent& e) {
  if (e.component->id != ID_SWITCH) return LibraryFormBase::OnTouchEvent(e);
  if (e.type == TouchEvent::TYPE_UP) Set(e.component->value, *e.component);
  return false;
}

int AccountDeleteForm::GetTouchValue(int type, int index) {
  return type == VALUE_BOOL ? lock_.at(index) : LibraryFormBase::GetTouchValue(type, index);
}

// Here the value is the index of a padlock, not a new state: each call flips it, so a second tap
// locks an open padlock again.
void AccountDeleteForm::SetTouchValue(int type, int value) {
  if (type != VALUE_BOOL) return LibraryFormBase::SetTouchValue(type, value);
  lock_.at(value) = !lock_.at(value);
}

void AccountDeleteForm::Draw(Graphics& g) {
  const look::WholeScreen screen(g, 255);
  const Rect window = screen.Centered(kWindowWidth, kWindowHeight);
  look::DrawWindow(g, window, LT(TITLE_MESSAGE));
  textLay_->Draw(g, window.X + kTextInset, window.Y + kTextTop);

  switch (page_) {
    case PAGE_0_SELECT:
      g.DrawString2(Concat(u"Password:<co=0000ff>", MakePassword(), u"</co>"), window.X + kTextInset,
                    window.Y + kTextInset + kMessageHeight, Graphics::kTopLeft, look::kTextColor);
      // The first page shows the password and then the same two buttons as the last question.
      [[fallthrough]];
    case PAGE_2_FINALANSWER:
      return DrawYesAndNo(g, window);
    case PAGE_1_FOURCORNERS:
      return DrawPadlocks(g, window);
    case PAGE_3_DELETE:
      return Velmolib::DrawConnectingAnim(g, false);
    case PAGE_4_EXIT:
      look::DrawButton(g, CentredButtonLeft(window), window.Y + kButtonsTop, kButtonWidth, LT(u"了解"), false);
      // The whole screen takes the tap here, not just the button.
      return AddTouch(ID_DLGCMD, 0, 0, screen.width, screen.height, 0);
  }
}

void AccountDeleteForm::DrawYesAndNo(Graphics& g, const Rect& window) {
  for (const int choice : {SELECT_YES, SELECT_NO}) {
    // The two buttons stand on either side of the window's centre with 6 between them: Yes starts
    // 99 + 3 = 102 to the left of it, No 3 to the right.
    const int x = window.Center().X + (choice == SELECT_YES ? -kButtonWidth - BUTTON_PADING / 2 : BUTTON_PADING / 2);
    look::DrawButton(g, x, window.Y + kButtonsTop, kButtonWidth, choice == SELECT_YES ? LT(u"はい") : LT(u"いいえ"),
                     select_ == choice);
    AddTouch(ID_DLGCMD, x, window.Y + kButtonsTop - kButtonTouchReach, kButtonWidth, kButtonTouchHeight,
             VALUE_SELECT + choice);
  }
}

void AccountDeleteForm::DrawPadlocks(Graphics& g, const Rect& window) {
  for (int i = 0; i < std::ssize(lock_); ++i) {
    // The index gives column and row: 0 and 1 are the upper pair, 2 and 3 the lower. Padlock 3 is
    // centred at 16 + 181 = 197 across and 100 + 80 = 180 down within the window.
    const int x = window.X + kFirstPadlock.X + kPadlockSpacing.Width * (i % 2);
    const int y = window.Y + kFirstPadlock.Y + kPadlockSpacing.Height * (i / 2);
    look::Scaled(g, 0.5f, [&] { (lock_[i] ? Velmolib::Linked() : Velmolib::Unlinked()).Draw(g, x, y); });
    AddTouch(ID_SWITCH, x - kPadlockTouchSide / 2, y - kPadlockTouchSide / 2, kPadlockTouchSide, kPadlockTouchSide,
             VALUE_BOOL + i);
  }
  const bool open = std::ranges::count(lock_, true) == 0;
  const int x = CentredButtonLeft(window), y = window.Y + kDeleteButtonTop;
  look::DrawButton(g, x, y, kButtonWidth, LT(TITLE_MESSAGE), open);
  // The button is drawn in either case, but it gets a touch region only while every padlock is
  // open.
  if (open) AddTouch(ID_DLGCMD, x, y - kButtonTouchReach, kButtonWidth, kButtonTouchHeight, VALUE_SELECT + SELECT_YES);
}

}  // namespace velmo
