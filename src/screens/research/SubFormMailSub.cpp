/*
 * Reads letters from a list, on two levels: pageNum_ picks the mail and currentPage_ the page
 * within it. UpdateInfo loads a mail, ShowPage starts typing one page, and Update works out from
 * the typing whether the present or the end of the page may be shown. ReadOn advances a step at a
 * time, and the form closes after the last page once no reward button is showing.
 */
#include "screens/research/SubFormMailSub.h"

#include "framework/app/Canvas.h"
#include "framework/base/ScopeGuard.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MailData.h"
#include "park/tables/TalkData.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {

SubFormMailSub::SubFormMailSub(List<MailData*> mails, int index) : mails_(std::move(mails)) {
  pageNum_ = index;
  // Counts the member, because the parameter has been moved from.
  maxPage_ = mails_.Count();
}

bool SubFormMailSub::Init() {
  // The base sets up the form first, since UpdateInfo goes on to use the letter's text element.
  // With no mails there is nothing to load, and the form closes.
  const bool ready = SubFormMail::Init();
  if (mails_.IsEmpty()) return Close();
  UpdateInfo();
  return ready;
}

void SubFormMailSub::UpdateInfo() {
  constexpr int kNumberLine = 1;
  // pageNum_ counts from 0, so the first of 5 mails gives "1" and "5", parted by a tab.
  title_ = DialogData::Get(DialogData::MailBoxTitle, kNumberLine, Concat(pageNum_ + 1, "\t", maxPage_));
  MailData& mail = CurrentMail();
  mail.deleteNew_ = true;

  const TalkData* talk = Data::Talk.Find(mail.contentId);
  const FacilityData* facility = Data::Facility.Find(mail.facilityId);
  currentMessages_.Clear();
  if (talk && talk->text) {
    for (const String& page : talk->text) {
      // Fills in the facility's name first, or an empty string if there is none, and then puts the
      // talk's word in place of <r>.
      currentMessages_.Add(Replace(FormUtil::Replace(page, facility ? facility->Name() : u""), u"<r>", talk->word));
    }
  }
  ShowPage(0);
  ShowSender(talk);
}

void SubFormMailSub::ShowSender(const TalkData* talk) {
  // A character named by the talk takes precedence over the mail's own sender.
  const int id = talk && talk->eventCharaId >= 0 ? talk->eventCharaId : CurrentMail().SenderCharaId;
  customerVisible_ = !talk || talk->charaType != TalkCharaType::EventChara;
  charaName_ = nullptr;
  // Cleared first, so that a sender who is not found does not keep the previous letter's picture.
  charaImageId_ = charaSebId_ = -1;
  if (customerVisible_) {
    // An id missing from the table is replaced by one from FormUtil::GetCustomerId.
    if (const CharaData* guest = Data::Chara.Find(Data::Chara.Find(id) ? id : FormUtil::GetCustomerId())) {
      charaName_ = guest->Name();
      charaImageId_ = guest->imgId;
    }
  } else if (const EventCharaData* chara = Data::EventChara.Find(id)) {
    charaName_ = chara->name;
    charaImageId_ = chara->imgId;
    charaSebId_ = chara->sebId;
  }
  if (charaName_.IsNullOrEmpty()) charaName_ = u"？？？";
}

void SubFormMailSub::ShowPage(int page) {
  currentPage_ = page;
  // A mail without text has no pages, so page 0 shows as empty.
  message_ = page < currentMessages_.Count() ? currentMessages_[page] : u"";
  rewardVisible_ = false;
  // Set at once, so that the page does not count as typed until it is first drawn.
  TextOf(kLetterUid).SetText(message_);
  TextOf(kLetterUid).Reset();
  Retype(kLetterUid);
}

bool SubFormMailSub::Update() {
  // CurrentMail needs a mail, so an empty list leaves before it is reached.
  if (mails_.IsEmpty()) return true;
  const bool pageIsWhole = TextOf(kLetterUid).IsEnd();
  // The present appears after the last page has been typed out, and goes once CanReceiveReward
  // turns false.
  rewardVisible_ = pageIsWhole && IsOnLastPage() && CurrentMail().CanReceiveReward();
  if (rewardVisible_ && canvas_.CheckKeyPulse(Canvas::KEY_X)) InputKey(kRewardKey);
  nextVisible_ = pageIsWhole && !rewardVisible_;
  return SubFormMail::Update();
}

bool SubFormMailSub::OnClick(Key::ID key) {
  // A key held down repeats, and each press reads on by one step only.
  if (key == kWindowKey && !IsHeldOver(key)) ReadOn();
  return SubFormMail::OnClick(key);
}

void SubFormMailSub::ReadOn() {
  // One press finishes the typing, the next turns the page, and one on the last page closes the
  // letter. While the reward button shows, that last press does nothing.
  if (MyTextLayout& letter = TextOf(kLetterUid); !letter.IsEnd()) {
    apdat_.PlaySe(SoundDefine::NextPage);
    letter.Flush();
  } else if (!IsOnLastPage()) {
    apdat_.PlaySe(SoundDefine::NextPage);
    ShowPage(currentPage_ + 1);
  } else if (!rewardVisible_) {
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    Close();
  }
}

bool SubFormMailSub::OnTouch(Key::ID key) {
  if (key == kCloseKey) {
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    return true;
  }
  if (key == kRewardKey) {
    CurrentMail().ReceiveReward();
    // The reward button held the focus and is about to vanish, so the focus is set anew.
    ResetKeyFocus();
  }
  return SubFormMail::OnTouch(key);
}

void SubFormMailSub::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  // Another mail was chosen, so its texts and sender are loaded and reading restarts at page 0.
  UpdateInfo();
  SubFormMail::UpdatePage();
}

void SubFormMailSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(/*scale=*/false);
  ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  SubFormMail::Draw(g);
}

}  // namespace merrow
