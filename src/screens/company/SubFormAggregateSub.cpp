/*
 * Runs the day's summary as a chain of states that only moves forward: a wait, the end of the
 * season's events, then a page of emotions, a page of return reasons and the balance report.
 * Update carries the timed states up to the first page, and from there each step comes from
 * OnNext, which keys, touches and list selections share. Both pages refill the same title, tallies
 * and image ids, which the base class's layout reads.
 */
#include "screens/company/SubFormAggregateSub.h"

#include "R/Icon.h"
#include "R/Uisozai.h"
#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/ReturnReasonData.h"
#include "screens/company/SubFormBalanceReportSub.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

constexpr int kEffectSpan = 24;
constexpr int kPauseAfterEvent = 10;

enum Title { kEmotionsTitle, kReasonsTitle };

}  // namespace

bool SubFormAggregateSub::Update() {
  if (softId2_ == SOFT::NEXT && canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    OnNext();
  } else {
    UpdateState();
    SubFormAggregate::Update();
  }
  return true;
}

void SubFormAggregateSub::UpdateState() {
  if (state_ == State::INIT) {
    waitCnt_ = kEffectSpan;
    state_ = State::EFFECT;
  } else if (state_ == State::EFFECT) {
    if (--waitCnt_ <= 0) state_ = State::EVENT;
  } else if (state_ == State::EVENT) {
    state_ = State::EVENT0;
    ParkStepper::EndSeasonEvents();
    // With this form still on top, the count stays at zero from the wait before, so the window
    // opens on the next update instead of after the pause.
    if (!IsTopForm()) waitCnt_ = kPauseAfterEvent;
  } else if (state_ == State::EVENT0 && --waitCnt_ <= 0) {
    windowVisible_ = true;
    state_ = State::EMO;
    UpdateInfo();
  }
}

// The state must be set before this call, as it alone picks the page.
void SubFormAggregateSub::UpdateInfo() {
  if (state_ == State::EMO) {
    title_ = DialogData::Get(DialogData::TitleAggregate, kEmotionsTitle);
    iconSebId_ = R::Icon::SEB_ICO16X16_EMOTION;
    gaugeImgId_ = R::Uisozai::IMG_GUEST_GAUGE_0;
    ListTallies(Data::Emotion);
  } else {
    title_ = DialogData::Get(DialogData::TitleAggregate, kReasonsTitle);
    iconSebId_ = R::Icon::SEB_ICO16X16_RETURN_REASON;
    gaugeImgId_ = R::Uisozai::IMG_GUEST_GAUGE_1;
    ListTallies(Data::ReturnReason);
  }
  ListAt(kList).GotoScrollStart();
  InitScrollList(kList);
}

template <class Table>
void SubFormAggregateSub::ListTallies(const Table& table) {
  tallies_.Clear();
  for (const auto& row : table) {
    if (row.DailyTotal > 0) tallies_.Add({row.name, row.iconSebFrame, row.DailyTotal});
  }
  tallies_.SortBy([](const Tally& tally) { return -tally.num; });
  for (Tally& tally : tallies_) {
    // Sorting has put the largest tally first, and only positive ones were kept, so the divisor is
    // never zero. With a largest of 50, a tally of 20 gives 40 percent and a gauge of 40 * 129 /
    // 100 = 51 pixels. The product is taken in 64 bits, lest a large tally overflow.
    const int percent = static_cast<int>(int64_t{tally.num} * 100 / tallies_[0].num);
    tally.gaugeWidth = percent * kGaugeWidth / 100;
  }
}

void SubFormAggregateSub::OnNext() {
  apdat_.PlaySe(Se::Click);
  if (state_ == State::EMO) {
    state_ = State::RETURN_REASON;
    UpdateInfo();
  } else if (state_ == State::RETURN_REASON) {
    // Leaving the page's state first keeps a repeated press from pushing a second report.
    state_ = State::FINISH;
    OpenReport();
  }
}

void SubFormAggregateSub::OpenReport() {
  Push(New<SubFormBalanceReportSub>(), [self = WeakRef<SubFormAggregateSub>(this)](int) {
    // The lock holds the summary alive while its callback pops it.
    const Ref<SubFormAggregateSub> summary = self.Lock();
    if (!summary) return;
    if (summary->callback_) {
      summary->callback_();
    } else {
      summary->Close();
    }
  });
}

void SubFormAggregateSub::Draw(Graphics& g) {
  if (!windowVisible_) loopCounterEx_ = NextCount(loopCounterEx_);
  SubFormAggregate::Draw(g);
}

bool SubFormAggregateSub::OnClick(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kWindowKey || key == Key::ID::BACK || (key == Key::ID::SOFT2 && softId2_ == SOFT::NEXT)) OnNext();
  return SubFormAggregate::OnClick(key);
}

bool SubFormAggregateSub::OnSelectedScrollList(int id) {
  OnNext();
  return false;
}

}  // namespace merrow
