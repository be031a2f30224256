/*
 * Settles a research's result and feeds the pop-up's fields. The first update goes to Congratulate
 * or Console, which play the jingle, write the message and grant stock or gauge points. UpdateNext
 * then decides when the pop-up may go on, after a failure also driving the gauge from WAIT through
 * FLUCTUATION to FIXED. OnFinish adds the star of a success.
 */
#include "screens/research/SubFormGetPowerSub.h"

#include "framework/data/Graph.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"

namespace merrow {

namespace {

// Lines of the dialog row GetPower.
enum Line { kFirstStar, kFurtherStar, kStockBonus, kFailure };

constexpr int kFullGauge = Define::MAX_RESEARCH_TICKET_GAUGE;

// The remainder is taken first, so exactly one full gauge gives 0 and one and a half gauges give
// 0.5.
float GaugeFraction(int points) { return points % kFullGauge / static_cast<float>(kFullGauge); }

}  // namespace

SubFormGetPowerSub::SubFormGetPowerSub(int researchId, int subjectId, bool isSuccess)
    : SubFormGetPower(isSuccess), researchData_(Data::Research[researchId]), subjectData_(Data::Subject[subjectId]) {
  starNum_ = NextStar(researchData_, subjectData_);
  iconFrame_ = Data::Power[subjectData_.powerId].iconFrame;
}

void SubFormGetPowerSub::Congratulate() {
  apdat_.PlayJingleEx(SoundDefine::Get);
  message_ = DialogData::Get(DialogData::GetPower, starNum_ > 1 ? kFurtherStar : kFirstStar,
                             Concat(Data::Power[subjectData_.powerId].GetPowerName(), "\t", starNum_));
  // GrantStarStock does the granting as well as the counting, so it must run just once; the extra
  // line is added only if it gave something.
  if (const int pieces = GrantStarStock(researchData_, subjectData_); pieces > 0) {
    message_ = Concat(message_, DialogData::Get(DialogData::GetPower, kStockBonus, Concat(pieces)));
  }
}

void SubFormGetPowerSub::Console() {
  apdat_.PlayJingleEx(SoundDefine::GetPowerFailure);
  message_ = DialogData::Get(DialogData::GetPower, kFailure);
  // Stock and gauge are read before RefundFailedResearch, because the animation has to start from
  // the state before the refund.
  ticketNum_ = prevTicketNum_ = apdat_.GetResearchTicketsStock();
  const int before = apdat_.GetResearchTicketGauge();
  gaugeValues_ = {before, before + RefundFailedResearch(researchData_, subjectData_)};
  gaugeValue_ = GaugeFraction(before);
}

bool SubFormGetPowerSub::UpdateNext() {
  if (!isSuccess_) UpdateTicketGauge();
  // A success can go on once the text is revealed, a failure also needs the gauge to be FIXED. The
  // 151st call lets either through regardless.
  return ++frameCnt_ > TOTAL_SPAN || (IsRevealed() && (isSuccess_ || gaugePhase_ == Phase::FIXED));
}

void SubFormGetPowerSub::UpdateTicketGauge() {
  constexpr int kSwollenScale = 250, kShrinkSpan = 10, kShrinkEdging = -50, kSettledCount = 44;
  if (gaugePhase_ == Phase::WAIT) {
    if (!IsRevealed()) return;
    fluctuation_.Start({gaugeValues_}, 0, SoundDefine::Fluctuation);
    gaugePhase_ = Phase::FLUCTUATION;
    return;
  }
  // A count of 0 means the run has ended and the final values are already in place.
  if (fluctuation_.Count() == 0) return;

  ticketNumScale_ = Graph::Easing(100, kSwollenScale, kShrinkSpan, numScaleCount_, kShrinkEdging);
  if (numScaleCount_ > 0) --numScaleCount_;
  fluctuation_.Update();
  const int points = fluctuation_.CurrentValues().First();
  gaugeValue_ = GaugeFraction(points);
  // Points run on past a full gauge, so each whole gauge in them is a ticket. From 0.8 to 1.3
  // gauges, a stock of 3 becomes 4 as the points pass 1.0, and the bar ends at 0.3.
  const int tickets = std::min(prevTicketNum_ + points / kFullGauge, Define::MAX_RESEARCH_TICKET_NUM);
  // The exchange compares with the count last shown, so swelling and jingle start only when the
  // count changes, and not at the cap.
  if (std::exchange(ticketNum_, tickets) != tickets) {
    numScaleCount_ = GAUGE_SPAN_NUMSCALE;
    apdat_.PlayJingle(SoundDefine::PromoTicket);
  }

  // FIXED comes while up to 44 counts remain, so the pop-up can be closed before the run is over.
  if (fluctuation_.Count() <= kSettledCount) gaugePhase_ = Phase::FIXED;
  if (fluctuation_.Count() > 0) return;
  // The run ends on the stored values, which replace those computed for the animation.
  gaugeValue_ = apdat_.GetResearchTicketGauge() / static_cast<float>(kFullGauge);
  ticketNum_ = apdat_.GetResearchTicketsStock();
}

bool SubFormGetPowerSub::IsNextKey(Key::ID key) const {
  return key == kScreenKey || key == Key::ID::SOFT2 || key == Key::ID::BACK;
}

void SubFormGetPowerSub::OnFinish() {
  if (isSuccess_) researchData_.AddSpecial(subjectData_.id, 1);
}

}  // namespace merrow
