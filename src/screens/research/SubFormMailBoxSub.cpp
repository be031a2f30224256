/*
 * Runs the mail box over the mail table. UpdateList rebuilds the rows, footer and tab counts, and
 * has to follow a change of tab or a deletion. Opening a mail or confirming a deletion just leaves
 * a note in dirty_ or rowToDelete_, which Update takes up on its next call.
 */
#include "screens/research/SubFormMailBoxSub.h"

#include "framework/app/Canvas.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/HighScoreData.h"
#include "park/tables/MailData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormNewsSub.h"
#include "screens/research/SubFormMailSub.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

int SubFormMailBoxSub::GetMenuState() { return GetList(kAllKinds).IsEmpty() ? 0 : 1; }

// The list holds pointers into Data::Mail, so changes made through it reach the table itself.
List<MailData*> SubFormMailBoxSub::GetList(int tab) {
  List<MailData*> mails;
  for (MailData& mail : Data::Mail) {
    if (mail.isFound() && (tab < 0 || Ordinal(mail.type) == tab)) mails.Add(&mail);
  }
  // Negating the serial number sorts the highest first.
  mails.SortBy([](const MailData* mail) { return -mail->SerialNumber; });
  return mails;
}

int SubFormMailBoxSub::GetMouseWheelMode() const { return Canvas::kWheelVertical; }

int SubFormMailBoxSub::GetMouseWheelOrientation() const { return Canvas::kWheelVertical; }

bool SubFormMailBoxSub::Init() {
  UpdateList();
  return SubFormMailBox::Init();
}

void SubFormMailBoxSub::UpdateList() {
  mails_ = GetList(activeTab_);
  footerText_ = CountText();
  // The counts are taken from the table per tab, so they don't depend on the tab that is active.
  for (int tab = 0; tab < kTabs; ++tab) tabNums_[tab] = GetList(tab).Count();
  InitScrollList();
}

String SubFormMailBoxSub::CountText() const {
  const String count = Concat(mails_.Count());
  if (AppData::IsEnglish()) {
    const String kind = activeTab_ == kAllKinds ? u"計" : Define::MAILBOX_CATEGORY_NAMES[activeTab_];
    return DialogData::Get(DialogData::MailBoxTitle, 0, count).Replace(u"Mail", LT(kind));
  }
  // Mails are counted with the same word as reviews.
  const HighScoreData* reviews = Data::HighScore.Find(Ordinal(HighScoreData::ID::REVIEW_NUM));
  return reviews && !reviews->unit.IsNullOrEmpty() ? StringUtil::Replace(reviews->unit, count) : u"";
}

bool SubFormMailBoxSub::Update() {
  // The exchange clears the flag as it is read, so the work is done once. The whole table is
  // passed, as SubFormMailSub may have marked further letters with deleteNew_ while the player
  // paged through them.
  if (std::exchange(dirty_, false)) AppData::DeleteNew(Data::Mail);
  if (const int row = std::exchange(rowToDelete_, -1); IsMailRow(row)) Delete(row);
  deleteVisible_ = IsMailRow(SelectedRow());
  return SubFormMailBox::Update();
}

void SubFormMailBoxSub::Delete(int row) {
  MailData& mail = *mails_[row];
  // A present still waiting is collected first, so deleting the mail does not lose it.
  if (mail.CanReceiveReward()) mail.ReceiveReward();
  mail.state_ = MailData::STATE_DELETED;

  // Read before UpdateList sets the list up anew, then restored below.
  const int topRow = ListAt().GetTopContentsNum();
  UpdateList();
  if (mails_.IsEmpty()) return;
  if (topRow > 0) ListAt().SetScroll(topRow);
  // Selects the mail that moved into the gap, or the new last one: after row 4 of 5 is deleted,
  // min(4, 3) selects row 3.
  ListAt().SetSelectId(std::min(row, mails_.Count() - 1));
}

bool SubFormMailBoxSub::OnTouch(Key::ID key) {
  for (int tab = 0; tab < kTabs; ++tab) {
    if (key != kTabKeys[tab]) continue;
    apdat_.PlaySe(SoundDefine::ChangeTab);
    // Touching the active tab again lifts the filter.
    activeTab_ = activeTab_ == tab ? kAllKinds : tab;
    UpdateList();
  }
  if (key == kDeleteKey && IsMailRow(SelectedRow())) AskToDelete(SelectedRow());
  return SubFormMailBox::OnTouch(key);
}

void SubFormMailBoxSub::AskToDelete(int row) {
  apdat_.PlaySe(SoundDefine::Warn);
  // The answer comes later, when the box may be gone, hence the weak reference. The callback just
  // stores the row, and Update checks it against the list before deleting.
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(DialogData::MailDeleteConfirm, 0, mails_[row]->GetTitle()),
                         DialogData::Get(DialogData::DialogButtonYesNo),
                         [weak = WeakRef(this), row](SubFormDialogSub::Result answer) {
                           const auto self = weak.Lock();
                           if (self && answer == SubFormDialogSub::Result::Yes) self->rowToDelete_ = row;
                         });
}

bool SubFormMailBoxSub::OnSelectedScrollList(int id) {
  if (!IsMailRow(id)) return false;
  MailData& mail = *mails_[id];
  dirty_ = mail.deleteNew_ = true;
  if (mail.type == MailType::Guest) {
    apdat_.PlaySe(SoundDefine::ClickAndOpen);
    // The reader pages through guest letters alone, so the index is looked up in that list. The
    // row id would be wrong when news stands between the letters.
    const List<MailData*> letters = GetList(Ordinal(MailType::Guest));
    Push(New<SubFormMailSub>(letters, letters.IndexOf(&mail)));
  } else if (mail.type == MailType::News) {
    apdat_.PlaySe(SoundDefine::ClickAndOpen);
    Push(New<SubFormNewsSub>(mail.contentId));
  }
  return false;
}

void SubFormMailBoxSub::Draw(Graphics& g) {
  // The guard undoes the push however Draw is left, so the setting does not leak into other forms.
  Font::PushLocalizeSetting(/*scale=*/false);
  ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  SubFormMailBox::Draw(g);
}

}  // namespace merrow
