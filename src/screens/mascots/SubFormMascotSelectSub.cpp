/*
 * Drives the draft as a state machine: Update calls Step, and the phase it returns decides what
 * the next call does. Other screens are pushed on top through Open, which leaves their result in
 * `answer_` for the After methods to read. `mascots_` holds the candidates on offer and `nominee_`
 * the one chosen, which stays set from the nomination through to signing. The same `wait_`
 * uncovers the message and acts as the clock of the parade.
 */
#include "screens/mascots/SubFormMascotSelectSub.h"

#include "R/Chara.h"
#include "framework/data/Graph.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/MascotDraft.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/util/SoundDefine.h"
#include "screens/mascots/SubFormMascotHaggleSub.h"
#include "screens/mascots/SubFormMascotInfoSub.h"
#include "screens/mascots/SubFormMascotRaffleSub.h"
#include "screens/mascots/SubFormStaffCreateSub.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

using Screen = SubFormMascotSelectSub;

enum DraftText { kCandidatesText, kNobodyText, kSecondBidText };

constexpr int kGroupSize = 3;
constexpr int kHiddenSpan = 30;

// How far a group is from its spotlights, `frame` updates after it set out.
int SlideOffset(int frame) {
  constexpr int kOffStage = 180, kEdging = 30;
  if (frame < Screen::APPEAR_SPAN) return Graph::Easing(-kOffStage, 0, Screen::APPEAR_SPAN, frame, kEdging);
  if (frame < Screen::GROUP_INTERVAL) return 0;
  return Graph::Easing(0, kOffStage, Screen::DISAPPEAR_SPAN, frame - Screen::GROUP_INTERVAL, -kEdging);
}

}  // namespace

SubFormMascotSelectSub::SubFormMascotSelectSub()
    : wait_([this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Mascot) {}

bool SubFormMascotSelectSub::Init() {
  // Remembered before the draft's own music starts, for OnFinish to bring back.
  prevBgmId_ = apdat_.GetPlayingBgm();
  IsCloseBySoftKeyModoru = false;
  return SubFormMascotSelect::Init();
}

bool SubFormMascotSelectSub::Update() {
  if (invisibleCount_ > 0) --invisibleCount_;
  // The music holds back until no jingle is playing, and the flag makes it start once.
  if (!isBgmPlayed_ && !apdat_.GetJingle()) {
    apdat_.PlayBgm(SoundDefine::BgmMascotDraft);
    isBgmPlayed_ = true;
  }
  // Runs before Step, so that a phase waiting for the count to reach 0 sees this update's value.
  wait_.Update();
  phase_ = Step();
  SubFormMascotSelect::Update();
  return true;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::Step() {
  switch (phase_) {
    case Phase::INIT:
      return StartParade();
    case Phase::SELECT:
    case Phase::SELECT2:
      return wait_.Count() == 0 ? OpenNomination(phase_ == Phase::SELECT2) : phase_;
    case Phase::INFO:
    case Phase::INFO2:
      return AfterNomination();
    case Phase::RAFFLE:
      return AfterRaffle();
    case Phase::HAGGLE:
      return AfterHaggle();
    case Phase::EDIT:
      // Signing waits until the card pushed by AfterHaggle has gone, so the name and points given
      // there are already in place.
      SignMascot(Require(nominee_));
      return Phase::EXIT;
    case Phase::EMPTY:
      // No step leads out of EMPTY; once the message has had its time, the next mark appears and
      // OnTouch answers true to the window key or SELECT.
      nextVisible_ = wait_.Count() == 0;
      break;
    case Phase::EXIT:
      Close();
      break;
  }
  return phase_;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::StartParade() {
  mascots_ = DecideMascots();
  text_ = DialogData::Get(DialogData::MascotSelect, mascots_.IsEmpty() ? kNobodyText : kCandidatesText,
                          Concat(mascots_.Count()));
  if (mascots_.IsEmpty()) {
    wait_.Start();
    return Phase::EMPTY;
  }
  // Rounds up, so a last group may be partly filled. Seven candidates make (7 + 2) / 3 = 3 groups,
  // and 95 + 2 * 70 = 235 updates, as groups overlap while one leaves and the next enters.
  const int numGroup = (mascots_.Count() + kGroupSize - 1) / kGroupSize;
  totalFrame_ = GROUP_SPAN + (numGroup - 1) * GROUP_INTERVAL;
  wait_.Start(totalFrame_);
  return Phase::SELECT;
}

void SubFormMascotSelectSub::Open(const Ref<MyFormBase>& screen) {
  // Reset before each screen, so one that reports nothing reads as -1 and not as the previous
  // screen's answer. The callback holds a weak reference and does nothing if this form has gone.
  answer_ = -1;
  Push(screen, [weak = WeakRef(this)](int result) {
    if (const auto self = weak.Lock()) self->answer_ = result;
  });
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::OpenNomination(bool isSecondBid) {
  List<int> ids;
  for (const MascotData* mascot : mascots_) ids.Add(mascot->id);
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  Open(New<SubFormMascotInfoSub>(std::move(ids), 0, SubFormMascotInfoSub::Mode::Free, isSecondBid));
  return isSecondBid ? Phase::INFO2 : Phase::INFO;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::AfterNomination() {
  // A negative answer means nobody was nominated; otherwise it is used as an index into the mascot
  // table. This step serves both bids, so a second nominee with rivals goes to a raffle too.
  if (answer_ < 0) return Phase::EXIT;
  nominee_ = &Data::Mascot[answer_];
  invisibleCount_ = kHiddenSpan;
  if (nominee_->RivalNum == 0) return OpenHaggle();
  Open(New<SubFormMascotRaffleSub>(nominee_->id));
  return Phase::RAFFLE;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::AfterRaffle() {
  using Result = SubFormMascotRaffleSub::Result;
  // An unanswered raffle leaves -1, which is Result::Default and ends the draft.
  const Result result{answer_};
  return result == Result::Win ? OpenHaggle() : result == Result::Lose ? OfferSecondBid() : Phase::EXIT;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::OfferSecondBid() {
  constexpr int kSecondBidSpan = 120;
  MascotData* other = DrawSecondBid(mascots_, Require(nominee_));
  if (!other) return Phase::EXIT;
  // The list shrinks to the one mascot left to bid for, so the next nomination screen offers just
  // that one. `nominee_` is still the lost mascot until that screen answers.
  mascots_ = {other};
  text_ = DialogData::Get(DialogData::MascotSelect, kSecondBidText);
  // Cancels the hiding set by AfterNomination, as the window has a new message to show at once.
  invisibleCount_ = 0;
  wait_.Start(kSecondBidSpan);
  return Phase::SELECT2;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::OpenHaggle() {
  Open(New<SubFormMascotHaggleSub>(Require(nominee_).id));
  return Phase::HAGGLE;
}

SubFormMascotSelectSub::Phase SubFormMascotSelectSub::AfterHaggle() {
  // Results from WinBonus0 upwards encode the bonus: WinBonus0 itself gives 0, the next value 1.
  // Anything lower is a failed negotiation.
  const int bonus = answer_ - Ordinal(SubFormMascotHaggleSub::Result::WinBonus0);
  if (bonus < 0) return Phase::EXIT;
  const MascotData& mascot = Require(nominee_);
  if (mascot.IsMain()) {
    Push(New<SubFormStaffCreateSub>(mascot.charaId, bonus));
  } else {
    // The bonus is raised by one, so a win with bonus 0 still passes 1 to DrawParamPoints.
    Push(New<SubFormMascotInfoSub>(mascot.parentId, DrawParamPoints(mascot, bonus + 1)));
  }
  return Phase::EDIT;
}

void SubFormMascotSelectSub::Draw(Graphics& g) {
  windowVisible_ = IsTopForm() && invisibleCount_ < 1;
  SubFormMascotSelect::Draw(g);
}

void SubFormMascotSelectSub::OnDrawMascots(Graphics& g, int basex, int basey) {
  // Within a group the first mascot stands in the middle, the second on the right and the third on
  // the left.
  constexpr std::array<int, kGroupSize> kSlotOffsets{0, kSpotlightPitch, -kSpotlightPitch};
  for (int i = 0; i < mascots_.Count(); ++i) {
    int offset = 0;
    // In the second bid the count belongs to a different wait, so the single mascot stands still
    // in the middle instead of following the parade's clock.
    if (phase_ != Phase::SELECT2) {
      // Updates since this mascot's group set out. With seven candidates and 155 left to wait, 80
      // have passed: mascot 4 is in group 1 at frame 10, coming in on the right, while group 0 at
      // frame 80 is leaving. At a count of 0 the last group reaches 95, so nobody is drawn once
      // the parade is over.
      const int frame = totalFrame_ - wait_.Count() - i / kGroupSize * GROUP_INTERVAL;
      if (frame < 0 || frame >= GROUP_SPAN) continue;
      offset = kSlotOffsets[i % kGroupSize] + SlideOffset(frame);
    }
    editor::ResourceManagerExtension::DrawSebImg(*AppData::resChara_(), g, basex + offset, basey,
                                                 R::Chara::SEB_SUBFORM_WAITING_RIGHT, update_,
                                                 {.imgId = Require(mascots_[i]->GetCharaData()).imgId, .layer = 0});
  }
}

bool SubFormMascotSelectSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kWindowKey || key == Key::ID::SELECT) {
    wait_.SkipReq = true;
    if (nextVisible_) return true;
  }
  return SubFormMascotSelect::OnTouch(key);
}

void SubFormMascotSelectSub::OnFinish() { apdat_.PlayBgm(prevBgmId_); }

}  // namespace merrow
