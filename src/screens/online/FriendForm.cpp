/*
 * Drives the friend screens from set-up through input to the requests they send. Init prepares the
 * texts and data for the form's type, and Update then hands each frame to the handler of that
 * type. A handler pushes a dialog or another FriendForm, or gives a request to StartWorker, which
 * reports failures on the UI thread. While th_ is set the handlers rest, so input cannot change a
 * form whose request is running. Where one screen leads to another, Open has to come before Close,
 * because Open does nothing for a form that is no longer usable.
 */
#include "screens/online/FriendForm.h"

#include "R/Com.h"
#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/Http.h"
#include "framework/text/Language.h"
#include "framework/text/MainPanel.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "screens/online/FriendFormLayout.h"
#include "screens/online/OnlineLayout.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
using namespace online_layout;
namespace {

constexpr int kSoftBlank = 0, kSoftBack = 3, kSoftRename = 16;
constexpr int kNameLength = 12, kIdLength = 9;
constexpr int kInputModeName = 2, kInputModeId = 0;
constexpr int kCommandLine = FriendForm::FRIEND_LIST_MAX;  // The row index of the command line.

// The soft labels of each type: left, right.
constexpr std::array<std::array<int, 2>, FriendForm::TYPE_END> kSoftLabels{{
    {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},   {kSoftRename, kSoftBack}, {kSoftBlank, kSoftBack},
    {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},  {kSoftBlank, kSoftBlank},
    {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},  {kSoftBlank, kSoftBack},
    {kSoftBlank, kSoftBlank},  {kSoftBlank, kSoftBlank},  {kSoftBlank, kSoftBlank}, {kSoftBlank, kSoftBlank},
    {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBack},   {kSoftBlank, kSoftBlank}, {kSoftBlank, kSoftBack},
    {kSoftBlank, kSoftBlank},
}};

// MakeErrorDialog reads the marks in this text: "|" is dropped, "&" parts the message from its
// detail, and <friend_max> becomes the limit.
constexpr String kDefaultError =
    u"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます";
// Init fills <0> with FRIEND_MAX when it lays this text out.
constexpr String kAboutFriends =
    u"全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>登録できます。<br>フレンドの合計ﾌﾟﾚｲ時間に<br>よって起動時に"
    u"ボーナスが<br>入ります。IDを聞いて友達<br>に申請してみましょう。";


// Builds a finished block of text in a box of w by h, for the message of an error report and for
// the explanation.
Ref<TextLayout> Laid(const String& text, int w, int h, int anchor, int color) {
  auto layout = New<TextLayout>();
  layout->SetSize(w, h);
  layout->SetLineSpace(4);
  layout->SetAnchor(anchor);
  layout->SetColor(color);
  layout->SetText(text);
  // The report and the explanation are shown whole; nothing runs their typewriter.
  layout->Flush();
  return layout;
}

}  // namespace

// The type is fixed for the life of the form, so moving to another state means pushing a new form
// and closing this one.
FriendForm::FriendForm(int type) : MyFormBase(FORMID_FRIEND), type_(type) {}

// The target may be null, as after a search that found nobody; the handlers test it before they
// use it.
FriendForm::FriendForm(int type, Ref<Friend> target) : FriendForm(type) { friend_ = std::move(target); }

// A player without a registration gets the name entry even when a target is given, and the target
// is then dropped. Otherwise a target leads to the request screen, and no target to the list.
Ref<MyFormBase> FriendData::GetCurrentForm(const Ref<Friend>& target) {
  if (!CheckRegistFriend()) return New<FriendForm>(FriendForm::TYPE_INPUT_NAME);
  if (target) return New<FriendForm>(FriendForm::TYPE_APPLY, target);
  return New<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
}

// Reuses the general text fields: textLay_ holds the message, text_ the detail, and text2_ an
// extra hint that the other player may be at the limit. The hint is filled for error code 205 in
// Japanese and is empty otherwise.
Ref<FriendForm> FriendForm::MakeErrorMsgForm(const String& msg, const String& msg_sub, int errorCode) {
  auto form = New<FriendForm>(TYPE_ERROR_MSG);
  form->textLay_ = Laid(msg, 140, 44, Graphics::kCentered, COLOR_BLACK);
  form->text_ = msg_sub;
  form->text2_ = errorCode == kErrorCodeAtLimit && Language::Japanese() ? String(u"相手が上限の場合もあります") : u"";
  return form;
}

// A null or empty message falls back to the default text. The placeholders are filled first, then
// the text is split at "&": "A&B" becomes a report with message A and detail B, while "A" alone
// becomes a plain dialog. Pieces after the second are ignored.
Ref<MyFormBase> FriendForm::MakeErrorDialog(const String& msg, const String& args) {
  // The limit is 30 as long as no friend client exists, so an error can be shown before one is
  // made.
  const int most = FriendData::instance_ ? FriendData::instance_->FRIEND_MAX : 30;
  String text = msg.IsNullOrEmpty() ? LT(kDefaultError) : msg;
  text = text.Replace(u"<friend_max>", Concat(most));
  if (!args.IsNull()) text = StringUtil::Replace(text, args);
  const Array<String> pieces = text.Replace(u"|", u"").Split(u'&');
  if (pieces.Length() < 2) return SubForm::MakeDialog(pieces[0]);
  return MakeErrorMsgForm(pieces[0], pieces[1], Http::GetErrorCode());
}

// --- Touch values

int FriendForm::GetTouchValue(int type, int index) {
  // The upper bits name the selector and the low 16 bits are ignored: 0x20003 gives 0x20000, which
  // is kSelectValue. New selector constants must therefore keep their low 16 bits zero.
  const int kind = type & ~0xFFFF;
  if (kind == kSelectValue) return select_;
  if (kind == kSelect2Value) return select2_;
  return MyFormBase::GetTouchValue(type, index);
}

// The view hands over the region's kind and, as the value, the index that the region carries.
void FriendForm::SetTouchValue(int type, int value) {
  const int kind = type & ~0xFFFF;
  if (kind == kSelectValue) {
    // In the list, values from 15 up belong to the command line: 15 selects its first command and
    // 16 its second, with select_ held at 15 for both.
    if (type_ == TYPE_FRIEND_LIST && value >= kCommandLine) {
      select2_ = value - kCommandLine;
      select_ = kCommandLine;
    } else {
      select_ = value;
    }
  } else if (kind == kSelect2Value) {
    select2_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

// The view acts on the screen's regions; the park's camera stays still beneath it.
bool FriendForm::OnTouchEvent(TouchEvent& e) { return e.component && e.component->id != GameView::ID_CAMERA; }

// --- Rows of the list

int FriendForm::Pages() const {
  // Rounds up, so that a last page that is partly filled still counts: a limit of 30 gives 2 pages
  // and 31 gives 3.
  const int most = friendData_->FRIEND_MAX;
  return (most + FRIEND_LIST_MAX - 1) / FRIEND_LIST_MAX;
}

// The index runs over all pages, not within one. With a limit of 30, three friends and a waiting
// request, index 0 is the request, 1 to 3 are friends 0 to 2, and 4 to 29 offer a search.
// friendIndex stays -1 for rows that are not friends.
FriendForm::Row FriendForm::RowAt(int index, int& friendIndex) const {
  friendIndex = -1;
  const int most = friendData_->FRIEND_MAX;
  if (index >= most) return Row::None;
  const int friends = friendData_->Friends().Count();
  // The request takes one row away from the friends, so it is shown only while there is room for
  // another; a full list would otherwise lose its last friend.
  const bool requestRow = !friendData_->Requests().IsEmpty() && friends < most;
  const bool severalPages = FRIEND_LIST_MAX < most;
  int shown = index;
  if (requestRow && severalPages) {
    if (index == 0) return Row::Request;
    shown = index - 1;
  } else if (requestRow && index == most - 1) {
    // On a single page the request sits in the last row and the friends are not shifted. That row
    // is free, because there are fewer friends than rows.
    return Row::Request;
  }
  if (shown < friends) {
    friendIndex = shown;
    return Row::Friend;
  }
  return Row::Search;
}

// --- Life

bool FriendForm::Init() {
  MyFormBase::Init();
  layout_ = New<FriendFormLayout>(*this);
  // Everything after this line, and the handlers too, uses friendData_ without a null test, so it
  // has to be set before the switch.
  friendData_ = FriendData::instance_ ? FriendData::instance_ : &MyFriend::GetInstance();
  MyFormBase::SetSoftLabel(kSoftBlank, kSoftBlank);
  // A pack that fails to load does not stop the screen; Init goes on, and the drawing of the
  // random player's card checks for the pack.
  try {
    LoadResource();
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(u"FriendForm", error);
  }
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_SEARCH:
      text_ = u"";
      break;
    case TYPE_RENAME:
      text_ = friendData_->GetFriendName();
      break;
    case TYPE_FRIEND_LIST: {
      FriendData* data = friendData_;
      // The play minutes are sent only when they differ from those sent last. The mark is moved
      // after the call, so a request that throws is tried again the next time the list opens. An
      // error also closes the list.
      StartWorker(
          [data] {
            VelmoService::GetInstance().Save();
            const int minutes = data->friSave_->ints[FriendData::FRISAVEI_MINUTE_MY];
            if (minutes != data->previousUpdateMinute_) {
              data->CgiRegistFriend(nullptr, minutes);
              data->previousUpdateMinute_ = minutes;
            }
            data->RefreshFriendList();
          },
          [] { return MakeErrorDialog(); }, true);
      // The flag is set as the explanation opens, so the explanation comes up by itself on the
      // first visit and not again while the save keeps the bit.
      int& flags = friendData_->friSave_->ints[FriendData::FRISAVEI_FLAG];
      if ((flags & FriendData::FRISAVE_FLAG_ABOUT_FRIEND) == 0) {
        flags |= FriendData::FRISAVE_FLAG_ABOUT_FRIEND;
        Open(TYPE_ABOUT_FRIEND);
      }
      break;
    }
    case TYPE_ABOUT_FRIEND:
      // A text set before Init takes the place of the standard explanation.
      if (text_.IsNullOrEmpty()) text_ = kAboutFriends;
      textLay_ = Laid(LT(text_, Concat(friendData_->FRIEND_MAX)), 200, 128, Graphics::kCentered, COLOR_BLACK);
      break;
    default:
      break;
  }
  // For the list, a worker may be running already, and the labels then stay blank.
  SetTypeSoftLabels();
  return true;
}

// Takes the labels from the table by type, or blanks them during a request. Update calls it at the
// end of each frame, which is how the labels come back after a worker, since the worker itself
// does not restore them.
void FriendForm::SetTypeSoftLabels() {
  if (th_) {
    MyFormBase::SetSoftLabel(kSoftBlank, kSoftBlank);
  } else {
    MyFormBase::SetSoftLabel(kSoftLabels[type_][0], kSoftLabels[type_][1]);
  }
}

// Workers open their follow-up screens too. One whose screen has closed meanwhile opens nothing: the request's
// outcome is kept in the friend client already, and the follow-up belongs to a flow that the player has left.
void FriendForm::Open(int type, const Ref<Friend>& target) {
  // The lambda borrows the arguments by reference, so RunOnUiThread has to run it to the end
  // before returning. UpdateNameEntry depends on the same when it uses the result at once.
  IApplication::RunOnUiThread([&] {
    if (CheckUsable()) Push(New<FriendForm>(type, target));
  });
}

bool FriendForm::Back() const { return apdat_.IsPushSoftLabel(kSoftBack); }

// One worker at a time; it holds the form, and clears its mark last, after the results.
void FriendForm::StartWorker(std::function<void()> work, std::function<Ref<MyFormBase>()> onError, bool closeOnError) {
  // Set before the worker starts, so that no frame in between takes another key press and starts a
  // second request.
  th_ = true;
  MyFormBase::SetSoftLabel(kSoftBlank, kSoftBlank);
  worker_.Start(this, [this, work = std::move(work), onError = std::move(onError), closeOnError] {
    try {
      work();
    } catch (const std::exception& error) {
      if (Config::PRINT) Log::Info(u"FriendForm worker", error);
      // The error form is built and pushed on the UI thread, and not at all when the screen has
      // closed. It is pushed before the optional Close, while this form still has its place in the
      // stack.
      IApplication::RunOnUiThread([&] {
        if (!CheckUsable()) return;
        Push(onError());
        if (closeOnError) Close();
      });
    }
    th_ = false;
  });
}

// Puts the player's own friend ID into the invitation in place of <0>. A failure shows the default
// error text.
void FriendForm::SendInvitation() {
  try {
    FriendData::ActionSendMail(friendData_->INTRODUCTION_SUBJECT,
                               friendData_->INTRODUCTION_TEXT.Replace(u"<0>", friendData_->GetFriendID()));
  } catch (const std::exception&) {
    Push(MakeErrorDialog());
  }
}

// False when the panel could not be shown.
bool FriendForm::OpenPanel(const String& label, int maxLength, int inputMode) {
  MyFormBase::SetSoftLabel(kSoftBlank, kSoftBlank);
  bool shown = true;
  try {
    panel::MainPanel entry(label, text_, maxLength, inputMode, label.Trim());
    const String entered = entry.Show(canvas_);
    // An empty or null result keeps the earlier text, so leaving the panel without an entry does
    // not wipe what was typed before.
    if (!entered.IsNullOrEmpty()) text_ = entered;
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(u"FriendForm panel", error);
    shown = false;
  }
  // Reached after a failure as well, so the labels blanked above come back in either case.
  SetTypeSoftLabels();
  formMan_.DrawAllForms();
  return shown;
}

// --- Frames

bool FriendForm::Update() {
  try {
    MyFormBase::Update();
    loopCounter_ = NextCount(loopCounter_);
    AdvanceFingerCursors();
    // During a request the counter and the finger cursors still move, but keys are not read, so
    // the screen cannot be closed or changed by them.
    if (!th_) {
      switch (type_) {
        case TYPE_INPUT_NAME:
        case TYPE_RENAME:
          UpdateNameEntry();
          break;
        case TYPE_FRIEND_LIST:
          UpdateList();
          break;
        case TYPE_SEARCH:
          UpdateSearch();
          break;
        case TYPE_APPLY:
        case TYPE_APPLY_CONFIRM:
        case TYPE_APPROVE:
        case TYPE_REFUSE:
        case TYPE_REFUSE2:
          UpdateChoice();
          break;
        case TYPE_APPROVE2:
          UpdateApprove2();
          break;
        case TYPE_ERROR_MSG:
          if (R::Com::Res()) R::Com::PushBlink()->Frame();
          if (canvas_.CheckKeyPulse(KEY_SELECT) || Back()) Close();
          break;
        case TYPE_ABOUT_FRIEND:
          if (apdat_.IsPushSoftLabel(kSoftBack, KEY_SELECT)) Close();
          break;
        case TYPE_PLAY_BONUS1:
        case TYPE_NEW_FRIEND_BONUS1:
          UpdateOffer();
          break;
        case TYPE_PLAY_BONUS2:
        case TYPE_NEW_FRIEND_BONUS2:
          UpdateReport();
          break;
        default:
          break;
      }
    }
  } catch (...) {
    // The labels are set here too, since the exception passes over the normal call below.
    SetTypeSoftLabels();
    throw;
  }
  SetTypeSoftLabels();
  return true;
}

// The first command edits the name and the second submits it. The name is checked for being empty,
// then blank, then for characters that cannot be used; the first check that fails shows its dialog
// and leaves the entry open.
void FriendForm::UpdateNameEntry() {
  if (canvas_.CheckKeyRepeat(KEY_UP) || canvas_.CheckKeyRepeat(KEY_DOWN)) Toggle();
  if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    if (select_ == kFirstCommand) {
      OpenPanel(u"ﾆｯｸﾈｰﾑ", kNameLength, kInputModeName);
      return;
    }
    if (text_.IsNullOrEmpty()) return void(Push(SubForm::MakeDialog(LT(u"ﾆｯｸﾈｰﾑを入力してください"))));
    if (text_.Trim().IsEmpty()) return void(Push(SubForm::MakeDialog(LT(u"空白以外で入力してください"))));
    if (!FriendData::IsEffectiveRegistName(text_)) return void(Push(SubForm::MakeDialog(LT(u"利用できない文字があります"))));
    FriendData* data = friendData_;
    // The worker gets its own copy of the name, so it does not read text_ from another thread.
    const String name = text_;
    if (type_ == TYPE_RENAME) {
      // An unchanged name needs no request.
      if (name == data->GetFriendName()) return Close();
      StartWorker(
          [self = Ref<FriendForm>(this), data, name] {
            // The name is sent before it is kept and saved, so a request that throws leaves the
            // old name in place on this side.
            data->CgiRegistFriend(name, -1);
            data->SetFriendName(name);
            VelmoService::GetInstance().Save();
            self->Close();
          },
          [] { return MakeErrorDialog(); });
    } else {
      StartWorker(
          [self = Ref<FriendForm>(this), data, name] {
            // Registration sends the play minutes along with the name, unlike a rename, which
            // passes -1 for them.
            data->CgiRegistFriend(name, data->friSave_->ints[FriendData::FRISAVEI_MINUTE_MY]);
            data->SetFriendName(name);
            VelmoService::GetInstance().Save();
            // The stack belongs to the main thread.
            const bool booting = IApplication::RunOnUiThread([] {
              return FormManager::GetInstance().Forms().Any(
                  [](const Ref<FormBase>& form) { return form->GetId() == AppData::FORMID_BOOT; });
            });
            // During start-up the entry just closes and lets the boot go on; elsewhere it leads to
            // the list.
            if (!booting) self->Open(TYPE_FRIEND_LIST);
            self->Close();
          },
          [] { return MakeErrorDialog(); });
    }
    return;
  }
  if (Back()) Close();
}

// The last page can be shorter than the window. With a limit of 20, page 1 has rows 0 to 4; row 5
// would be index 20, so the fallback is taken instead. The command line is valid on every page.
void FriendForm::ClampListRow(int fallback) {
  if (select_ == kCommandLine) return;
  if (select_ + FRIEND_LIST_MAX * page_ >= friendData_->FRIEND_MAX) select_ = fallback;
}

// The cursor runs through 15 rows and the command line as one ring of 16. Left and right turn
// pages on a row and switch commands on the command line. FRIEND_MAX must be above zero, because
// the page count is used as a divisor.
void FriendForm::UpdateList() {
  const int most = friendData_->FRIEND_MAX;
  if (canvas_.CheckKeyPulse(KEY_UP)) {
    // Adding 15 modulo 16 is one step back: 0 goes to 15 and 15 to 14. On a short page the clamp
    // then moves 14 up to the last real row.
    select_ = (select_ + kCommandLine) % (kCommandLine + 1);
    ClampListRow((most - 1) % FRIEND_LIST_MAX);
  }
  if (canvas_.CheckKeyPulse(KEY_DOWN)) {
    select_ = (select_ + 1) % (kCommandLine + 1);
    // Going down past the last real row of a short page jumps straight to the command line.
    ClampListRow(kCommandLine);
  }
  if (select_ < kCommandLine) {
    const int pages = Pages();
    if (canvas_.CheckKeyPulse(KEY_LEFT)) page_ = (page_ + pages - 1) % pages;
    if (canvas_.CheckKeyPulse(KEY_RIGHT)) page_ = (page_ + 1) % pages;
    // The new page may be shorter than the one left, so the row is checked again after the turn.
    ClampListRow((most - 1) % FRIEND_LIST_MAX);
  } else if (canvas_.CheckKeyPulse(KEY_LEFT) || canvas_.CheckKeyPulse(KEY_RIGHT)) {
    select2_ = (select2_ + 1) % 2;
  }
  if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    if (select_ == kCommandLine) {
      if (select2_ == 0) {
        Open(TYPE_ABOUT_FRIEND);
      } else {
        SendInvitation();
      }
      return;
    }
    int friendIndex = -1;
    switch (RowAt(select_ + FRIEND_LIST_MAX * page_, friendIndex)) {
      case Row::Request:
        // One request is handled at a time; the next one takes the row after the list has been
        // refreshed.
        Open(TYPE_APPROVE, friendData_->Requests().First());
        break;
      case Row::Friend:
        // Choosing a friend opens the removal, which asks a second time before anything is sent.
        Open(TYPE_REFUSE, friendData_->Friends()[friendIndex]);
        break;
      case Row::Search:
        Open(TYPE_SEARCH);
        break;
      case Row::None:
        break;
    }
    return;
  }
  if (Back()) return Close();
  if (apdat_.IsPushSoftLabel(kSoftRename)) Open(TYPE_RENAME);
}

void FriendForm::UpdateSearch() {
  if (canvas_.CheckKeyPulse(KEY_UP) || canvas_.CheckKeyPulse(KEY_DOWN)) Toggle();
  if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    if (select2_ != 0) {
      // select2_ is set by touch, not by the keys here. It is cleared first, so that the next
      // press acts on the normal commands again.
      select2_ = 0;
      SendInvitation();
    } else if (select_ == kFirstCommand) {
      OpenPanel(u"フレンドのID", kIdLength, kInputModeId);
      return;
    } else {
      // Grouping commas are removed, so "123,456,789" is searched as "123456789".
      text2_ = text_.Replace(u",", u"");
      if (text2_.IsEmpty()) return void(Push(SubForm::MakeDialog(LT(u"フレンドIDを入力してください"))));
      bool valid = true;
      try {
        // Serves as a test for a whole number and its result is not used; the ID is sent as text.
        // The nine characters the panel allows stay within a 32-bit integer.
        JInteger::ParseInt(text2_);
      } catch (const std::exception&) {
        valid = false;
      }
      // The player's own ID gets the same answer as an ID that cannot be found, without a request.
      if (!valid || text2_ == friendData_->GetFriendID()) {
        return void(Push(MakeErrorDialog(Language::Japanese()
                                             ? String(u"フレンドが<br>見つかりませんでした。&入力内容を確認してください。")
                                             : String(u"Friend not found.&Please double-check the info entered."))));
      }
      FriendData* data = friendData_;
      const String id = text2_;
      // The search screen stays beneath the result, so closing the result returns to the ID
      // entered. A null result still opens the request screen, which then has no target.
      StartWorker([self = Ref<FriendForm>(this), data, id] { self->Open(TYPE_APPLY, data->CgiSearchFriend(id)); },
                  [] { return MakeErrorDialog(Http::PopErrorText()); });
      return;
    }
  }
  if (Back()) Close();
}

// The two-choice screens: apply, report, approve, refuse.
void FriendForm::UpdateChoice() {
  if (canvas_.CheckKeyPulse(KEY_LEFT) || canvas_.CheckKeyPulse(KEY_RIGHT)) Toggle();
  if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    FriendData* data = friendData_;
    const Ref<Friend> target = friend_;
    const String name = target ? Friend::WithNameEnd(target->name_) : String(u"");
    // The error text is fetched when the report is made, after the request has failed, and the
    // name fills its placeholder.
    const auto failure = [name] { return MakeErrorDialog(Http::PopErrorText(), name); };
    // Serves both for turning down a request and for ending a friendship. It uses the target
    // without a test, so each case that starts it has to rule out null first.
    const auto refresh = [self = Ref<FriendForm>(this), data, target] {
      data->CgiRefuseFriend(target->friendId_);
      data->RefreshFriendList();
      self->Close();
    };
    switch (type_) {
      case TYPE_APPLY:
        if (select_ == kSecondCommand) return Close();
        // Nobody was found: there is nobody to send a request to.
        if (!target) return Close();
        StartWorker(
            [self = Ref<FriendForm>(this), data, target] {
              data->CgiApplyFriend(target->friendId_);
              self->Open(TYPE_APPLY_CONFIRM, target);
              self->Close();
            },
            failure);
        return;
      case TYPE_APPLY_CONFIRM:
        if (select_ == kSecondCommand) return Close();
        // The screen stays open after the mail, so the player leaves it by the second command or
        // the back key.
        FriendData::ActionSendMail(data->INTRODUCTION_APPLY_SUBJECT, data->INTRODUCTION_APPLY_TEXT);
        return;
      case TYPE_APPROVE:
        if (!target) return Close();
        if (select_ == kFirstCommand) {
          // The approval runs on a form of its own, which reports and then leaves the list fresh.
          StartWorker(
              [self = Ref<FriendForm>(this), data, target] {
                data->CgiApproveFriend(target->friendId_);
                // The report opens before the refresh, so an approval that went through is still
                // reported when the refresh throws.
                self->Open(TYPE_APPROVE2, target);
                data->RefreshFriendList();
                self->Close();
              },
              failure, true);
        } else {
          Open(TYPE_REFUSE, target);
          Close();
        }
        return;
      case TYPE_REFUSE:
        if (select_ == kSecondCommand || !target) return Close();
        // Ending a friendship needs a second confirmation; turning down a request is sent at once.
        if (target->IsFriend()) {
          Open(TYPE_REFUSE2, target);
          Close();
        } else {
          StartWorker(refresh, failure);
        }
        return;
      case TYPE_REFUSE2:
        if (select_ == kSecondCommand || !target) return Close();
        StartWorker(refresh, failure);
        return;
      default:
        return;
    }
  }
  if (Back()) Close();
}

// Keys are ignored for the first 23 frames; from the 24th on the blink runs and a key closes the
// report.
void FriendForm::UpdateApprove2() {
  ++frame_;
  if (frame_ < PLAY_BONUS_END_FRAME) return;
  if (R::Com::Res()) R::Com::PushBlink()->Frame();
  if (canvas_.CheckKeyPulse(KEY_SELECT) || Back()) Close();
}

// --- The bonus

void FriendForm::UpdateOffer() {
  frame_ = NextCount(frame_);
  formMan_.DrawAllForms();
  if (frame_ < PLAY_BONUS_END_FRAME) return;
  // Once the offer is taken the form is closed, so a back key in the same frame must not mark the
  // bonus as declined or close it again.
  bool taken = false;
  if (canvas_.CheckKeyRepeat(KEY_LEFT) || canvas_.CheckKeyRepeat(KEY_RIGHT)) {
    Toggle();
  } else if (canvas_.CheckKeyPulse(KEY_SELECT)) {
    // Declining, by the second command or by the back key, sets the flag for this kind of bonus.
    // Taking the offer does not set it here.
    if (select_ == kFirstCommand) {
      TakeOffer();
      taken = true;
    } else {
      (type_ == TYPE_PLAY_BONUS1 ? friendData_->alreadyCheckPlayTimeBonus_ : friendData_->alreadyCheckNewFriendBonus_) =
          true;
      return Close();
    }
  }
  if (!taken && Back()) {
    (type_ == TYPE_PLAY_BONUS1 ? friendData_->alreadyCheckPlayTimeBonus_ : friendData_->alreadyCheckNewFriendBonus_) =
        true;
    Close();
  }
}

void FriendForm::TakeOffer() {
  if (type_ == TYPE_PLAY_BONUS1) {
    auto report = New<FriendForm>(TYPE_PLAY_BONUS2);
    // The amount is fixed in the report before the minute difference is cleared. It is paid when
    // the report closes, in UpdateReport.
    report->value1_ = friendData_->GetPlayBonus();
    friendData_->friSave_->ints[FriendData::FRISAVEI_MINUTE_DIFF] = 0;
    Push(report);
    // A failed save is logged and the report stays; UpdateReport saves again after paying.
    try {
      VelmoService::GetInstance().SaveAll();
    } catch (const std::exception& error) {
      if (Config::PRINT) Log::Info(u"FriendForm bonus", error);
    }
    return Close();
  }
  // Each form goes directly above the offer, under those pushed before it, so the player meets them in this order.
  static const String kTalks[] = {
      u"おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>が登録されボーナスが入りました!",
      u"一緒にプレイしていれば今後もボーナスが入っていきますよ!",
      u"ちなみに<co=255,0,0>アプリは削除しないで</co>下さいね。削除するとフレンドが全部消えて戻せなくなってしまいます。",
  };
  for (const String& talk : kTalks) Push(SubForm::MakeTalkForm(0, LT(talk), u""));
  // Each new friend gets a report of their own. The friends leave the list one by one as their
  // reports close, not while this loop reads it.
  for (const Ref<Friend>& added : friendData_->NewFriends()) Open(TYPE_NEW_FRIEND_BONUS2, added);
  Close();
}

void FriendForm::UpdateReport() {
  frame_ = NextCount(frame_);
  formMan_.DrawAllForms();
  if (frame_ < PLAY_BONUS2_END_FRAME) {
    // The first press skips to the end of the animation and returns, so the same press does not
    // close the report as well.
    if (canvas_.CheckKeyPulse(KEY_SELECT)) frame_ = PLAY_BONUS2_END_FRAME;
    return;
  }
  if (R::Com::Res()) R::Com::PushBlink()->Frame();
  if (!canvas_.CheckKeyPulse(KEY_SELECT) && !Back()) return;
  if (type_ == TYPE_PLAY_BONUS2) {
    friendData_->PlayBonus(value1_);
    VelmoService::GetInstance().SaveAll();
  } else {
    friendData_->PlayBonus(friendData_->PLAY_NEW_FRIEND_BONUS);
    // Taking the friend off the list before the save stores the payment and the removal together,
    // so the bonus is not offered again for that friend.
    friendData_->RemoveNewFriend(friend_);
    try {
      VelmoService::GetInstance().SaveAll();
    } catch (const std::exception& error) {
      if (Config::PRINT) Log::Info(u"FriendForm bonus", error);
    }
  }
  Close();
}

}  // namespace merrow
