/*
 * Plays a sound on the first update, and draws the ticket only after that and while the game form
 * is on top in its main state.
 */
#include "screens/attractions/SubFormEntranceFeeSub.h"

#include "park/state/AppData.h"
#include "screens/park/GameForm.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

bool SubFormEntranceFeeSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) {
    apdat_.PlaySe(Se::MoneyIn);
    // Done once, so the ticket moves down from 44 to 94 and stays there.
    if (UIFormManager::ExistsFront<SubFormOpeningCeremonySub>()) portraitY_ += 50;
  }
  SubFormEntranceFee::Update();
  return true;
}

void SubFormEntranceFeeSub::Draw(Graphics& g) {
  if (isFirstUpdated_ && apdat_.IsTopFormGame() && GameForm::GetInstance().CurrentState() == GameForm::STATE_MAIN)
    SubFormEntranceFee::Draw(g);
}

}  // namespace merrow
