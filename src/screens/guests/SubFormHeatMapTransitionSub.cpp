/*
 * Asks the game form for its heat-map state, then closes itself.
 */
#include "screens/guests/SubFormHeatMapTransitionSub.h"

#include "screens/park/GameForm.h"

namespace merrow {

bool SubFormHeatMapTransitionSub::Update() {
  GameForm::GetInstance().ChangeState(GameForm::STATE_HEAT_MAP);
  Close();
  return true;
}

}  // namespace merrow
