/*
 * Runs the negotiation: timeline events start a question, a reply or a wait, and the end of a wait
 * or a selection plays the timeline on to its next stop. Each answer is kept in answer_ while the
 * mascot reacts, and only then are its points added to the favour gauge. The final favour decides
 * the outcome once, and money is paid just before the screen closes. Effects run on counters of
 * their own, advanced by Update.
 */
#include "screens/mascots/SubFormMascotHaggleSub.h"

#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/tables/AppealData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/mascots/QuitQuestion.h"

namespace merrow {
namespace {

// Positions of the texts within a Dialog row, so their order must match the table's.
enum QuestionText { kQuestionText, kReplyText };
enum ResultText { kAcceptedText, kRefusedText };

// The assistant's guess at the outcome grows more hopeful at each of these.
int CommentIndex(int favour) {
  constexpr std::array kSteps{30, 50, 70};
  // Counts the steps reached: 29 gives 0, 55 gives 2, and 70 or more gives 3.
  return static_cast<int>(std::ranges::count_if(kSteps, [favour](int step) { return favour >= step; }));
}

}  // namespace

SubFormMascotHaggleSub::SubFormMascotHaggleSub(int mascotId)
    : mascotData_(Data::Mascot[mascotId]),
      wait_([this](int height, int elapsed) { OnWaitStep(height, elapsed); }, kMessageHeight,
            FormUtil::Wait::Type::Mascot) {
  // Lets the base class's layout look up compatibilities.
  mascot_ = &mascotData_;
}

// Notes the music first, since the suspense stops it and OnFinish needs the id to bring it back.
// The fields that the layout shows are filled before the base class initialises.
bool SubFormMascotHaggleSub::Init() {
  prevBgmId_ = apdat_.GetPlayingBgm();
  mascotImgId_ = Require(mascotData_.GetCharaData()).imgId;
  message_ = DialogData::Get(DialogData::MascotHaggleStart, 0, mascotData_.Name);
  offers_ = CalcContractOffers(mascotData_, apdat_.GetMoney());
  appeals_ = GatherAppeals();
  return SubFormMascotHaggle::Init();
}

bool SubFormMascotHaggleSub::Update() {
  if (IsFinished()) return true;
  // The quit dialog only sets this flag; the closing happens here, in the form's own update.
  if (isQuitting_) {
    Close();
    return true;
  }
  wait_.Update();
  UpdateBonusLabel();
  // Both conditions also hold while a question is open, but OnWaitOver has no case for the
  // question events, so nothing moves until the player selects.
  if (wait_.Count() == 0 && !isPlayTimeLine_) OnWaitOver(GetCurrentFrameEvent());
  // The last wait ends in Settle, which closes the form, so there is nothing left to animate.
  if (IsFinished()) return true;
  UpdateEffect();
  SubFormMascotHaggle::Update();
  return true;
}

bool SubFormMascotHaggleSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kWindowKey || key == Key::ID::SELECT) {
    wait_.SkipReq = true;
  } else if ((key == Key::ID::SOFT1 || key == Key::ID::BACK) && defaultSoftId1_ == SOFT::SYURYOU) {
    // The dialog's callback holds a weak reference, so it does nothing if the form is already
    // gone.
    ShowQuitQuestion(DialogData::MascotCancelConfirm, [weak = WeakRef(this)] {
      if (const auto self = weak.Lock()) self->isQuitting_ = true;
    });
  }
  return SubFormMascotHaggle::OnTouch(key);
}

void SubFormMascotHaggleSub::OnFinish() {
  MarkAppealsSeen();
  apdat_.PlayBgm(prevBgmId_);
}

// The steps of the timeline

void SubFormMascotHaggleSub::OnTimeLineEvent(int eventId) {
  switch (eventId) {
    case Wait1:
      return wait_.Start(WAIT1_SPAN);
    case Question2:
      return Ask(DialogData::MascotHaggleQ2, q2Visible_);
    case Fukidashi2:
      return StartReply(FUKIDASHI2_SPAN);
    case Wait3:
      return wait_.Start(WAIT3_SPAN);
    case Question1:
      return Ask(DialogData::MascotHaggleQ1, q1Visible_);
    case Fukidashi1:
      return StartReply(FUKIDASHI1_SPAN);
    case Wait2:
      return wait_.Start(WAIT2_SPAN);
    // Qualified because plain Result means this form's result type.
    case TimeLineEventId::Result:
      return StartSuspense();
    case EndWin:
    case EndLose:
      wait_.Start(END_SPAN);
      return apdat_.PlayJingle(win_ ? SoundDefine::MascotWin : SoundDefine::MascotLose);
  }
}

void SubFormMascotHaggleSub::OnWaitOver(int eventId) {
  switch (eventId) {
    case Wait1:
    case Wait2:
    case Wait3:
      return PlayTimeLine();
    case Fukidashi1:
    case Fukidashi2:
      return EndReply();
    case TimeLineEventId::Result:
      return Decide();
    case EndWin:
    case EndLose:
      return Settle();
  }
}

// `listVisible` is the flag of the list to open, so one method serves both questions.
void SubFormMascotHaggleSub::Ask(int dialogId, bool& listVisible) {
  messageVisible_ = false;
  guideText_ = DialogData::Get(dialogId, kQuestionText);
  listVisible = true;
  ResetKeyFocus();
  apdat_.PlaySe(SoundDefine::MascotHaggleQuestion);
}

// Ids from 100 on are appeals and lower ones offers, and each counts only while its own list is
// shown. Indexes are capped at the last row. An empty list of appeals still yields an answer, a
// null appeal.
bool SubFormMascotHaggleSub::OnSelectedScrollList(int id) {
  if (id >= Q2_BASEID && q2Visible_) {
    ChooseAppeal(appeals_.IsEmpty() ? nullptr : appeals_[std::min(id - Q2_BASEID, appeals_.Count() - 1)]);
    EndQuestion();
  } else if (id < Q2_BASEID && q1Visible_ && ChooseOffer(std::min(id, ContractOffers::kCount - 1))) {
    EndQuestion();
  }
  return false;
}

// Without enough money the question stays open. The amount is only remembered here and is paid in
// Settle if the mascot accepts.
bool SubFormMascotHaggleSub::ChooseOffer(int offer) {
  if (!apdat_.CheckMoney(offers_.amounts[offer])) {
    apdat_.PlaySe(SoundDefine::Disable);
    SubFormDialogSub::Show(DialogData::Get(DialogData::NoContractMoney));
    return false;
  }
  contractMoney_ = offers_.amounts[offer];
  answer_ = {.points = CalcMoneyPoints(mascotData_, offer, offers_.discountRate),
             .remark = Define::MASCOT_HAGGLE_A1[offer],
             .isLoved = offer == ContractOffers::kCount - 1,
             .message = DialogData::Get(DialogData::MascotHaggleQ1, kReplyText)};
  defaultSoftId1_ = SOFT::NONE;  // An offer cannot be taken back.
  return true;
}

// A null appeal counts as Normal compatibility with 0 points, and an appeal without a text falls
// back to the general reply.
void SubFormMascotHaggleSub::ChooseAppeal(const AppealData* appeal) {
  const Compatibility liking = appeal ? GetCompatibility(mascotData_, *appeal) : Compatibility::Normal;
  const bool hasText = appeal && !appeal->text.IsNullOrEmpty();
  answer_ = {.points = appeal ? CalcAppealPoints(mascotData_, *appeal) : 0,
             .remark = Define::MASCOT_HAGGLE_A2[Ordinal(liking)],
             .isLoved = liking == Compatibility::Good,
             .message = hasText ? appeal->text : DialogData::Get(DialogData::MascotHaggleQ2, kReplyText)};
}

// The timeline was halted at the question, and playing it on brings it to the reply at the next
// frame.
void SubFormMascotHaggleSub::EndQuestion() {
  q1Visible_ = q2Visible_ = false;
  ResetKeyFocus();
  PlayTimeLine();
  apdat_.PlaySe(Se::PanelHigh);
}

void SubFormMascotHaggleSub::StartReply(int span) {
  messageVisible_ = false;
  wait_.Start(span);
  StartEffect(SecretaryAnime);
  StartEffect(MascotFukidashi);
}

void SubFormMascotHaggleSub::EndReply() {
  ShowMessage(answer_.message);
  apdat_.PlaySe(SoundDefine::MascotHaggleGauge);
  // The old value must be saved before the points are added: the next wait raises the gauge from
  // gaugePrev_ to gaugeValue_, and equal values would leave it still.
  gaugePrev_ = gaugeValue_;
  gaugeValue_ += answer_.points;
  EndEffect(MascotFukidashi);
  EndEffect(SecretaryAnime);
  PlayTimeLine();
}

void SubFormMascotHaggleSub::StartSuspense() {
  ShowMessage(DialogData::Get(DialogData::MascotHaggleComment, CommentIndex(gaugeValue_)));
  wait_.Start(RESULT_SPAN);
  StartEffect(DimmingLight);
  apdat_.StopAllBgm();
  apdat_.PlayJingle(SoundDefine::MascotDrumRoll);
}

void SubFormMascotHaggleSub::Decide() {
  EndEffect(DimmingLight);
  // Decided once and stored, because the ending, the jingle and the payment must all agree.
  win_ = WinOrLose(gaugeValue_);
  ShowMessage(DialogData::Get(DialogData::MascotHaggleResult, win_ ? kAcceptedText : kRefusedText, mascotData_.Name));
  GotoTimeLineFrame(win_ ? Win : Lose, /*isPlay=*/true);
}

void SubFormMascotHaggleSub::Settle() {
  if (win_) apdat_.SubMoney(contractMoney_, RecordType::LaborCost);
  // A bonus of 2 gives WinBonus0 + 2, so the WinBonus results have to be consecutive.
  result_ = win_ ? Ordinal(Result::WinBonus0) + GreenBonus(gaugeValue_) : Ordinal(Result::Lose);
  Close();
}

// The next wait unrolls it.
void SubFormMascotHaggleSub::ShowMessage(String message) {
  message_ = std::move(message);
  messageVisible_ = true;
  messageHeight_ = 0;
}

// Animation

void SubFormMascotHaggleSub::OnWaitStep(int height, int elapsed) {
  constexpr int kRiseSpan = 30, kEmptyWidth = 8, kWidthPerHundred = 70;
  messageHeight_ = height;
  // An answer that adds nothing leaves the gauge where it is while the message still unrolls.
  if (gaugePrev_ >= gaugeValue_) return;
  gaugeCurrent_ = Graph::Easing(gaugePrev_, gaugeValue_, kRiseSpan, elapsed, 0);
  // Favour 50 gives 35 + 8 = 43 pixels and 100 gives 78; the cap of 88 is reached at 115.
  gaugeWidth_ = std::min(kGaugeWidth, gaugeCurrent_ * kWidthPerHundred / 100 + kEmptyWidth);
  if (wait_.Count() == 0) gaugePrev_ = gaugeValue_;
}

// It follows the tip of the gauge for a while, each time the bonus grows.
void SubFormMascotHaggleSub::UpdateBonusLabel() {
  constexpr int kShownSpan = 60, kRightmostTip = 78;
  // Taken from the moving value, so the tag appears when the gauge gets there and not when the
  // points are added.
  const int bonus = GreenBonus(gaugeCurrent_);
  if (std::exchange(bonusValue_, bonus) != bonus) {
    bonusCount_ = kShownSpan;
  } else if (bonusCount_ > 0) {
    --bonusCount_;
  }
  bonusVisible_ = bonusCount_ > 0;
  // At favour 100 the tip is at 78, and 78 - 31 = 47 centres the tag on it; a longer gauge moves
  // it no further.
  bonusX_ = std::min(kRightmostTip, gaugeWidth_) - kBonusWidth / 2;
}

void SubFormMascotHaggleSub::EndEffect(Effect effect) {
  effectCnt_[effect] = 0;
  if (effect == MascotFukidashi) fukidashiVisible_ = heartVisible_ = false;
  if (effect == DimmingLight) stageBright_ = kOpaque;
  if (effect == SecretaryAnime) evAnimeVisible_ = false;
}

void SubFormMascotHaggleSub::UpdateEffect() {
  constexpr int kRemarkAt = 30, kDimmest = 128, kDimmingStep = 4, kTalkSpan = 40;
  // Returns the age before counting on. A counter at 0 is off and stays there until the effect is
  // started.
  const auto step = [this](Effect effect) { return effectCnt_[effect] > 0 ? effectCnt_[effect]++ : 0; };

  // Equality makes this happen once per reply, while the assistant, who talks up to age 40, is
  // still speaking.
  if (step(MascotFukidashi) == kRemarkAt) {
    fukidashiVisible_ = true;
    fukidashiText_ = answer_.remark;
    heartVisible_ = answer_.isLoved;
  }
  if (const int age = step(DimmingLight)) stageBright_ = std::max(kDimmest, kOpaque - kDimmingStep * age);
  if (const int age = step(SecretaryAnime)) evAnimeVisible_ = age <= kTalkSpan;
}

}  // namespace merrow
