/*
 * Plays the yearly ranking as a count of steps and then hands over to the list and the prize. The
 * results are fixed at construction; the steps only decide when each one is written into the rows
 * that the board displays. Once the count reaches TOTAL_SPAN, a go-on key runs Conclude, and the
 * phases Wait and Exit then lead to Close.
 */
#include "screens/company/SubFormRankingSub.h"

#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/RankingData.h"
#include "park/util/Random.h"
#include "screens/company/Festivities.h"
#include "screens/company/SubFormRankingListSub.h"
#include "screens/research/ResearchScreens.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

// The steps at which each row starts to move and settles.
constexpr int tbl_startPhase[] = {20, 20, 20, 100};
// Each entry must be above its start, since the difference is the length of the count-up.
// TOTAL_SPAN must stay beyond the last one for the sparkle to end before the player can go on.
constexpr int tbl_fixPhase[] = {50, 70, 90, 150};
constexpr int kHeldSteps = 4;
// With the overall place settling at 150, the sparkle shows from step 155 to 163, each of its
// three frames for three steps.
constexpr int kSparkleDelay = 5, kSparkleFrames = 3, kSparkleStep = 3;
constexpr int kPrizeGiver = 36;  // An event character.

}  // namespace

// After Conclude one update passes in Wait, and the next one closes the form.
bool SubFormRankingSub::Update() {
  if (!isFirstUpdated_) FirstUpdate();
  switch (phase_) {
    case Phase::Ranking:
      UpdateRanking();
      break;
    case Phase::Wait:
      phase_ = Phase::Exit;
      break;
    case Phase::Exit:
      Close();
      break;
  }
  SubFormRanking::Update();
  return true;
}

void SubFormRankingSub::FirstUpdate() {
  isFirstUpdated_ = true;
  // Has to come before the music is stopped, as Conclude plays this track again.
  prevBgmId_ = apdat_.GetPlayingBgm();
  apdat_.StopJingle();
  apdat_.StopAllBgm();
  apdat_.PlaySe(Se::DrumRoll);
  apdat_.SetBgmVolume(0);
  IsCloseBySoftKeyModoru = false;

  GotoTimeLineFrame(AppData::IsEnglish() || DE() || FR() || TH() ? English : Japanese);
  for (int index = 0; index <= kOverall; ++index) rows_[index].name = Data::Ranking[index].name;
  rankText_ = FR() ? String(u"nº") : LT(u"位");
}

// While the screen is held, four steps run one by one instead of the count jumping by four. The
// sounds and the settling of places depend on exact steps, and a jump from 48 to 52 would miss the
// one at 50.
void SubFormRankingSub::UpdateRanking() {
  for (int steps = isTouch_ ? kHeldSteps : 1; steps > 0; --steps) {
    if (++phaseCnt_ == TOTAL_SPAN) apdat_.PlayJingleEx(results_[kOverall].place == 1 ? Jingle::Fanfare2 : Jingle::Joy1);
    for (int index = 0; index < kOverall; ++index) RevealCategory(index);
    RevealOverall();
  }
  defaultSoftId2_ = phaseCnt_ < TOTAL_SPAN ? SOFT::NONE : SOFT::NEXT;
}

// For the first row, step 35 is 15 of 30 in the easing. Steps after the fix return early, so the
// coin sounds once and the row stays as it is.
void SubFormRankingSub::RevealCategory(int index) {
  const int start = tbl_startPhase[index], fix = tbl_fixPhase[index];
  if (phaseCnt_ < start || phaseCnt_ > fix) return;
  const RankingResult& result = results_[index];
  Row& row = rows_[index];
  row.score = InUnit(Data::Ranking[index].unit, Graph::Easing(0, result.points, fix - start, phaseCnt_ - start, 0));
  if (phaseCnt_ < fix) return;

  apdat_.PlaySe(Se::Coin);
  row.place = result.place;
  row.placeVisible = true;
  row.newRecord = result.isNewRecord;
}

// Until the fix a new random place appears at each step, out of the rivals plus the player's own
// park. Unlike a category, this row goes on after the fix, because the sparkle is timed from it.
void SubFormRankingSub::RevealOverall() {
  const int start = tbl_startPhase[kOverall], fix = tbl_fixPhase[kOverall];
  if (phaseCnt_ < start) return;
  if (phaseCnt_ == start) apdat_.PlaySe(Se::Total);
  Row& row = rows_[kOverall];
  row.placeVisible = true;
  if (phaseCnt_ < fix) {
    row.place = math::Random::Rand(Data::Rival.Length() + 1) + 1;
    return;
  }

  if (phaseCnt_ == fix) apdat_.PlaySe(Se::Sparkle);
  row.place = results_[kOverall].place;
  row.newRecord = results_[kOverall].isNewRecord;
  const int sparkle = phaseCnt_ - fix - kSparkleDelay;
  effectVisible_ = sparkle >= 0 && sparkle < kSparkleFrames * kSparkleStep;
  if (effectVisible_) effectFrame_ = sparkle / kSparkleStep;
}

// Before the first update the rows have no names and the state is not chosen, so nothing is drawn.
void SubFormRankingSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormRanking::Draw(g);
}

bool SubFormRankingSub::OnTouchEvent(TouchEvent& e) {
  FormUtil::UpdateTouchState(e, Key::ID::_0, [this](bool held) { isTouch_ = held; });
  return SubFormRanking::OnTouchEvent(e);
}

bool SubFormRankingSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // The phase test keeps Conclude from running twice, which would open the list and award the
  // prize again.
  if (IsGoOnKey(key) && phase_ == Phase::Ranking && phaseCnt_ >= TOTAL_SPAN) Conclude();
  SubFormRanking::OnTouch(key);
  return false;
}

void SubFormRankingSub::Conclude() {
  apdat_.PlaySe(Se::Cancel);
  apdat_.PlayBgm(prevBgmId_);
  // Each opens directly above this screen, so the player sees them in this order.
  Push(New<SubFormRankingListSub>());
  AwardRankingPrize(results_[kOverall].place, [this](int money) {
    Push(ResearchScreen::GetReward(kPrizeGiver, RewardType::Money, -1, money, TalkCharaType::EventChara,
                                   /*seasonalEvent=*/false));
  });
  // Hides the board but not the curtain behind it.
  windowVisible_ = false;
  phase_ = Phase::Wait;
}

}  // namespace merrow
