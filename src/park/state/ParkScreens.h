#pragma once

#include "framework/app/FormBase.h"
#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

class Entity;

// The other screens that the park opens: where the buttons on the map lead, what scripts and the calendar open, and
// the screens outside the park.
class ParkScreens {
 public:
  enum class RecruitState { None, Recruit, Contract };

  virtual ~ParkScreens() = default;

  // --- What the buttons on the map lead to

  // RecruitForm::GetRecruitState, and pushing RecruitForm(house).
  virtual RecruitState GetRecruitState() const = 0;
  virtual void StartRecruiting(Entity& house) = 0;
  // InformationForms::ShowInformationForm(chipDataId, entity).
  virtual void ShowInformation(int chipDataId, Entity* entity) = 0;
  // SubFormBuildingObjSub(chipGroupId, cell), on top of every form.
  virtual void OfferObjects(int chipGroupId, const Location& cell) = 0;

  // --- What scripts and the calendar open. Each is pushed over the current form.

  // Sets SubFormStaffHouseListSub::randSeed_ to 0, then SubFormStaffHouseListSub(serialNumber, false).
  virtual void ShowStaffHouse(int serialNumber) = 0;
  // SubFormNameEditSub(facilityId).
  virtual void EditFacilityName(int facilityId) = 0;
  // SubFormHighScoreSub(true).
  virtual void ShowHighScore() = 0;
  // SubFormEventListSub(annualEventId), which marks that row executed if the player holds an event.
  virtual void OfferSeasonEvents(int annualEventId) = 0;
  // SubFormRankingSub, SubFormMascotSelectSub and SubFormConstructionBudgetSub.
  virtual void ShowAnnualRanking() = 0;
  virtual void ShowMascotDraft() = 0;
  virtual void ShowConstructionBudget() = 0;

  // --- Outside the park

  // An install-bonus screen of that type (InstallForm), not yet pushed; and the close request of its waiting type.
  virtual Ref<FormBase> MakeInstallForm(int type) = 0;
  virtual void CloseInstallBootWait() = 0;
  // Pushes SpForm on top if SubFormTitleSub is the top form.
  virtual void ShowSupportFromTitle() = 0;
};

}  // namespace merrow
