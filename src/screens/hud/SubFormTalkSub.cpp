#include "screens/hud/SubFormTalkSub.h"

#include <cstdlib>

#include "framework/app/IApplication.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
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

// With MERROW_TRACE_TALK set, the error output tells when the window opens, when each page begins typing and is
// whole, and what each tap did, with the application's frame and the clock, so that a tap can be set beside the page
// it met.
bool IsTracing() {
  static const bool tracing = std::getenv("MERROW_TRACE_TALK") != nullptr;
  return tracing;
}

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
  if (IsTracing()) Trace(Concat(u"the window opens on ", messages_.Count(), u" pages"));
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
  if (!isFirstUpdated_) return;
  SubFormTalk::Draw(g);
  if (IsTracing()) TraceTyping();
}

bool SubFormTalkSub::OnClick(Key::ID key) {
  const bool acts = !Config::IsConsole() || key == kWindowKey || key == Key::ID::SELECT;
  const String before = IsTracing() ? DescribePage() : String();
  // The back key arrives even while the window opens, before there is a page to read. A key held down repeats, and
  // each press reads on by one step only.
  const char16_t* done = !acts             ? u"nothing: not a key of the window"
                         : IsOpenEffect()  ? u"nothing: the window is opening"
                         : IsFinished()    ? u"nothing: the window is closing"
                         : IsHeldOver(key) ? u"nothing: the key is held"
                                           : Advance(key);
  if (IsTracing()) Trace(Concat(u"key ", Ordinal(key), u" on ", before, u": ", done));
  return SubFormTalk::OnClick(key);
}

bool SubFormTalkSub::OnTouchEvent(TouchEvent& e) {
  if (IsTracing() && (e.type == TouchEvent::TYPE_DOWN || e.type == TouchEvent::TYPE_UP)) {
    Trace(Concat(e.type == TouchEvent::TYPE_DOWN ? u"press" : u"release", u" on ", DescribePage()));
  }
  return SubFormTalk::OnTouchEvent(e);
}

const char16_t* SubFormTalkSub::Advance(Key::ID key) {
  switch (TapOnPage(key, TextOf(kMessageUid))) {
    case PageTap::ShowsWhole:
      return u"showed it whole";
    case PageTap::Nothing:
      return u"nothing: the press met the page typing";
    case PageTap::ReadsOn:
      break;
  }
  if (page_ < messages_.Count() - 1) {
    apdat_.PlaySe(Se::Click);
    message_ = messages_[++page_];
    nextVisible_ = false;
    Retype(kMessageUid);
    return u"turned the page";
  }
  apdat_.PlaySe(Se::Cancel);
  Close();
  return u"closed the window";
}

// Told after a draw of the message, which is when its typewriter moves.
void SubFormTalkSub::TraceTyping() {
  const MyTextLayout& typing = TextOf(kMessageUid);
  if (std::exchange(tracedDraws_, typing.DrawCount()) == typing.DrawCount()) return;
  const int frame = IApplication::TotalFrames();
  const int64_t now = JSystem::CurrentTimeMillis();
  if (tracedPage_ != page_) {
    tracedPage_ = page_;
    tracedWhole_ = false;
    pageBeganFrame_ = frame;
    pageBeganMillis_ = now;
    Trace(Concat(u"page ", page_ + 1, u" of ", messages_.Count(), u" begins: ", typing.length_, u" characters at ",
                 typing.GetSpeed(), u" thousandths a 50 ms"));
  }
  if (typing.IsEnd() && !std::exchange(tracedWhole_, true)) {
    Trace(Concat(u"page ", page_ + 1, u" whole after ", frame - pageBeganFrame_, u" frames, ", now - pageBeganMillis_,
                 u" ms"));
  }
}

// "page 2, typed 14 of 89" or "page 2, whole".
String SubFormTalkSub::DescribePage() const {
  const MyTextLayout& typing = TextOf(kMessageUid);
  const String page = Concat(u"page ", page_ + 1);
  return typing.IsEnd() ? Concat(page, u", whole")
                        : Concat(page, u", typed ", typing.pos_ / 1000, u" of ", typing.length_);
}

void SubFormTalkSub::Trace(const String& what) const {
  const int talkId = talkData_ ? talkData_->id : -1;
  Log::DebugLog(Concat(u"talk ", talkId, u" frame ", IApplication::TotalFrames(), u" at ", JSystem::CurrentTimeMillis(),
                       u": ", what));
}

// Opening an area holds back its new kinds of guest until the talk about it is over. Over the title no park is open,
// and there is no flag to clear.
void SubFormTalkSub::OnFinish() {
  if (apdat_.save_) apdat_.SetSaveFlag(GameFlag::NewCustomerLocked, false);
}

}  // namespace merrow
