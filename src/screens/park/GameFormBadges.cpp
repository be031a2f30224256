/*
 * Gathers what the park's badges show into members that DrawSideMenuBadges reads later, so the
 * wish, rank and menu tables are not asked in each frame. The review bar and the phone button get
 * their values pushed instead, and are passed over when they are not there.
 */
#include "park/rules/Timeline.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/MailData.h"
#include "park/tables/MenuData.h"
#include "park/tables/RankData.h"
#include "park/tables/WishData.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/park/GameForm.h"
#include "screens/park/PhoneButton.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

void GameForm::RefreshBadges() {
  UpdateMenuStates();
  canRankUp_ = RankData::CanRankUp();
  UpdateWishNum();
  UpdateTimelineNum();
  UpdatePromotionButton();
  // Drawing the side menu counts again when the MailArrived flag is set, so new mail need not wait
  // for this call.
  mailNum_ = MailData::GetUnreadNum();
  if (const Ref<PhoneButton> phone = GetPhoneButton()) {
    const ScreenEntry* works = ScreenRegistry::Find(u"InfraList");
    phone->SetIsNew(works && works->getMenuState() >= kMenuHasNews);
  }
  UpdatePhone();
}

void GameForm::UpdateMenuStates() {
  // An entry's position is its side menu index, so leftovers would shift the badges.
  menuStates_.Clear();
  for (const auto state : SubFormMenuSub::GetMenuStates()) menuStates_.Add(static_cast<int>(state));
}

void GameForm::UpdateWishNum() { wishNum_ = WishData::GetActiveNum(); }

void GameForm::UpdateTimelineNum() {
  if (const auto bar = UIFormManager::SearchFrontForm<SubFormReviewBarSub>()) bar->SetNumber(GetTimelineNewCount());
}

void GameForm::UpdatePromotionButton() {
  if (const auto bar = UIFormManager::SearchFrontForm<SubFormReviewBarSub>()) bar->UpdatePromotion();
}

Ref<PhoneButton> GameForm::GetPhoneButton() const {
  for (const Ref<Control>& control : controls_) {
    if (const Ref<PhoneButton> phone = As<PhoneButton>(control)) return phone;
  }
  return nullptr;
}

void GameForm::UpdatePhone() {
  const Ref<PhoneButton> phone = GetPhoneButton();
  if (!phone) return;
  // With construction completed, a single locked area still counts as work left; only with none
  // locked does the phone go off.
  const bool hasWorkLeft = !apdat_.CheckSaveFlag(GameFlag::ConstructionCompleted) ||
                           Data::Area.Any([](const AreaData& area) { return !area.isUnlocked(); });
  if (!Data::Menu[MenuData::ID_PHONE].isLocked() && S::Int(SAVEI_CONTRACTED_WORKERS_NUM) > 0 && hasWorkLeft) {
    phone->Enable();
  } else {
    phone->Disable();
  }
}

}  // namespace merrow
