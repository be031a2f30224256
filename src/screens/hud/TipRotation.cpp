/*
 * Picks tips from the shared Data::Tips rows by first retiring those whose end condition holds and
 * then filtering the rest by their begin condition. The waiting counts and end marks live in the
 * rows themselves, while a rotation keeps just its own two counters.
 */
#include "screens/hud/TipRotation.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/TipsData.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {
namespace {

bool IsEligible(const TipsData& tip) {
  return !tip.isEnd_ && !tip.mute && AppData::GetInstance().CheckTerm(tip.beginScript, /*allowNoTerm=*/true);
}

// All wait one pick more; of equals, the first is taken.
TipsData* LongestWaiting(const List<TipsData*>& tips) {
  TipsData* longest = nullptr;
  for (TipsData* tip : tips) {
    // Runs on the picks between guides only, so a guide's turn ages no tip.
    ++tip->IntervalCount;
    if (!longest || tip->IntervalCount > longest->IntervalCount) longest = tip;
  }
  return longest;
}

}  // namespace

bool TipRotation::RetireIfOver(TipsData& tip) {
  tip.isEnd_ = tip.isEnd_ || AppData::GetInstance().CheckTerm(tip.endScript, /*allowNoTerm=*/false);
  return tip.isEnd_;
}

void TipRotation::CheckEndTerms() {
  for (TipsData& tip : Data::Tips) RetireIfOver(tip);
}

TipsData* TipRotation::Next() {
  CheckEndTerms();
  const List<TipsData*> eligible = Data::Tips.Where(IsEligible);
  const List<TipsData*> guides =
      eligible.Where([](const TipsData* tip) { return tip->Check(TipsData::FLAG_NAVIGATION); });

  updateCount_ = NextCount(updateCount_);
  const bool isGuidesTurn = updateCount_ % 2 == 0 && !guides.IsEmpty();
  // The old naviCount_ is the index, so the first guide shown is number 0; the modulo keeps it in
  // range when the list of eligible guides shrinks.
  TipsData* tip = isGuidesTurn ? guides[std::exchange(naviCount_, NextCount(naviCount_)) % guides.Count()]
                               : LongestWaiting(eligible);
  // A guide's turn resets the wait too, so the same tip is not soon chosen again as the longest
  // waiting.
  if (tip) tip->IntervalCount = 0;
  return tip;
}

}  // namespace merrow
