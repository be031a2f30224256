/*
 * Chooses the overlay's frame once, at construction, with night taking precedence over the season,
 * and draws nothing under priority performance.
 */
#include "screens/hud/SubFormSeasonEffectSub.h"

#include "park/state/AppData.h"

namespace merrow {

void SubFormSeasonEffectSub::Construct() {
  SubFormSeasonEffect::Construct();
  GotoTimeLineFrame(apdat_.IsNight() ? NIGHT : apdat_.GetSeason());
}

void SubFormSeasonEffectSub::Draw(Graphics& g) {
  if (!apdat_.IsPriorityPerformance()) SubFormSeasonEffect::Draw(g);
}

}  // namespace merrow
