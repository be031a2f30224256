#include "screens/hud/SubFormTalkSub.h"

#include "framework/data/Config.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/TalkData.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {
namespace {

String NameOrUnknown(const String& name) { return name.IsNull() ? String(u"？？？") : name; }

}  // namespace

SubFormTalkSub::SubFormTalkSub(int talkDataId, const String& arg, int charaIndex, bool blur, int windowY)
    : talkData_(Data::Talk.Find(talkDataId)), charaIndex_(charaIndex) {
  windowY_ = windowY;
  if (!talkData_) return;
  blur_ = blur && !talkData_->Check(TalkData::FLAG_BLUR_DISABLE);
  if (!talkData_->text) return;
  for (const String& line : talkData_->text) messages_.Add(Replace(apdat_.Replace(line, arg), u"<r>", talkData_->word));
}

bool SubFormTalkSub::Update() {
  if (!talkData_) return Close();
  if (!std::exchange(isFirstUpdated_, true)) Begin();
  nextVisible_ = TextOf(kMessageUid).IsEnd();
  return SubFormTalk::Update();
}

void SubFormTalkSub::Begin() {
  if (talkData_->jingleId >= 0) apdat_.PlayJingleEx(talkData_->jingleId);
  if (!messages_.IsEmpty()) message_ = messages_.First();
  const int speaker = talkData_->eventCharaId >= 0 ? talkData_->eventCharaId : charaIndex_;
  customerVisible_ = talkData_->charaType != TalkCharaType::EventChara;
  customerVisible_ ? ShowGuest(speaker) : ShowEventChara(speaker);
}

void SubFormTalkSub::ShowGuest(int charaId) {
  const CharaData* guest = Data::Chara.Find(charaId);
  if (!guest) guest = Data::Chara.Find(FormUtil::GetCustomerId());
  charaName_ = NameOrUnknown(guest ? guest->Name() : String());
  charaImageId_ = guest ? guest->imgId : -1;
}

void SubFormTalkSub::ShowEventChara(int eventCharaId) {
  const EventCharaData* chara = Data::EventChara.Find(eventCharaId);
  charaName_ = NameOrUnknown(chara ? chara->name : String());
  charaImageId_ = chara ? chara->imgId : -1;
  charaSebId_ = chara ? chara->sebId : -1;
}

void SubFormTalkSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormTalk::Draw(g);
}

bool SubFormTalkSub::OnClick(Key::ID key) {
  const bool acts = !Config::IsConsole() || key == kWindowKey || key == Key::ID::SELECT;
  // The back key arrives even while the window opens, before there is a page to read. A key held down repeats, and
  // each press reads on by one step only.
  if (acts && !IsOpenEffect() && !IsFinished() && !IsHeldOver(key)) Advance();
  return SubFormTalk::OnClick(key);
}

void SubFormTalkSub::Advance() {
  if (MyTextLayout& typing = TextOf(kMessageUid); !typing.IsEnd()) {
    typing.Flush();
  } else if (page_ < messages_.Count() - 1) {
    apdat_.PlaySe(Se::Click);
    message_ = messages_[++page_];
    nextVisible_ = false;
    Retype(kMessageUid);
  } else {
    apdat_.PlaySe(Se::Cancel);
    Close();
  }
}

// Opening an area holds back its new kinds of guest until the talk about it is over.
void SubFormTalkSub::OnFinish() { apdat_.SetSaveFlag(GameFlag::NewCustomerLocked, false); }

}  // namespace merrow
