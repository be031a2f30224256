/*
 * Shows the screens that mark the course of a park day: the new day, the opening, nightfall, staff
 * effects and closing time. Apart from the closing transition, which goes on the form stack, they
 * are front forms held by UIFormManager. The season effect is shared: ShowNewDay creates it,
 * ShowNightfall moves it on and HideSeasonEffects removes it.
 */
#include "park/world/Entity.h"
#include "screens/attractions/AttractionScreens.h"
#include "screens/company/SubFormDayByDaySub.h"
#include "screens/hud/SubFormSeasonEffectSub.h"
#include "screens/hud/SubFormTimeBarSub.h"
#include "screens/hud/SubFormTransitionSub.h"
#include "screens/park/GameHost.h"
#include "screens/staff/StaffScreens.h"
#include "screens/title/SubFormOpenSub.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

void GameHost::ShowNewDay(int season) {
  // An effect left from the day before is kept, so calling this daily doesn't pile them up.
  if (!UIFormManager::ExistsFront<SubFormSeasonEffectSub>()) UIFormManager::InsertFrontForm<SubFormSeasonEffectSub>(0);
  UIFormManager::InsertFrontFormBefore<SubFormTimeBarSub>(New<SubFormDayByDaySub>(season));
}

void GameHost::ShowOpeningCeremony() { UIFormManager::AddFrontForm<SubFormOpeningCeremonySub>(); }

void GameHost::ShowParkOpening() { UIFormManager::AddFrontForm<SubFormOpenSub>(); }

bool GameHost::IsOpeningShown() const {
  return UIFormManager::ExistsFront<SubFormOpeningCeremonySub>() || UIFormManager::ExistsFront<SubFormOpenSub>();
}

void GameHost::ShowEntranceFeeRise(int oldFee, int newFee) {
  UIFormManager::AddFrontForm(AttractionScreen::EntranceFee(oldFee, newFee));
}

void GameHost::ShowNightfall() {
  const auto effect = UIFormManager::SearchFrontForm<SubFormSeasonEffectSub>();
  // With no season effect up, nightfall shows nothing; it doesn't create one.
  if (effect) effect->GotoTimeLineFrame(SubFormSeasonEffectSub::NIGHT);
}

void GameHost::HideSeasonEffects() { UIFormManager::RemoveAllForms<SubFormSeasonEffectSub>(); }

void GameHost::ShowStaffEffect(Entity& house, int staffId) {
  UIFormManager::AddFrontForm(StaffScreen::StaffEffect(Ref(&house), staffId));
}

// Removal goes by interface, so any form that implements IGroundUIForm goes, whichever call added
// it.
void GameHost::HideStaffEffects() { UIFormManager::RemoveAllForms<IGroundUIForm>(); }

// Closing time comes by the park's clock, whatever the hand is doing.
void GameHost::ShowDayEnd() { OpenOnTopUnasked(New<SubFormTransitionSub>()); }

}  // namespace merrow
