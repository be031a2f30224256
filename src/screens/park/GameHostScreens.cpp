#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/world/Entity.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/build/SubFormNameEditSub.h"
#include "screens/guests/SubFormNewCustomerSub.h"
#include "screens/park/GameHost.h"
#include "screens/park/InformationForms.h"
#include "screens/research/SubFormGetRewardSub.h"
#include "screens/research/SubFormGetSub.h"
#include "screens/staff/RecruitForm.h"
#include "screens/staff/SubFormStaffHouseListSub.h"
#include "screens/title/SubFormTitleSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

Ref<FormBase> GameHost::AnnounceFacility(int facilityId) {
  return Open(New<SubFormGetSub>(facilityId, SubFormGetSub::Type::Facility));
}

void GameHost::AnnounceVehicle(int vehicleId) {
  // A float comes from a script, and keeps its place among that script's other screens.
  if (Data::Vehicle[vehicleId].type == VehicleType::ParadeFloat) {
    Open(New<SubFormGetSub>(vehicleId, SubFormGetSub::Type::ParadeFloat));
  } else {
    OpenOnTop(New<SubFormGetSub>(vehicleId, SubFormGetSub::Type::Vehicle));
  }
}

Ref<FormBase> GameHost::AnnouncePower(int powerId) { return Open(ScreenRegistry::MakeWith(u"GetSubject", powerId)); }

void GameHost::AnnounceSeasonEvent(int seasonEventId) { Open(ScreenRegistry::MakeWith(u"GetEvent", seasonEventId)); }

void GameHost::AnnounceShow(int showId) { Open(ScreenRegistry::MakeWith(u"GetShow", showId)); }

Ref<FormBase> GameHost::AnnounceCustomer(int charaId) { return Open(New<SubFormNewCustomerSub>(charaId)); }

void GameHost::AnnounceRequestedCustomers(bool reviewers) {
  constexpr int kAllRequested = -1;
  const Ref<FormBase> screen =
      reviewers ? Open(ScreenRegistry::MakeWith(u"NewReviewerPopup", kAllRequested)) : AnnounceCustomer(kAllRequested);
  // The screen takes the requests. With none, they must not pile up.
  if (!screen) CharaData::DropNewCustomerRequests(reviewers);
}

void GameHost::AnnounceCast(int charaId) { Open(ScreenRegistry::MakeWith(u"NewCast", charaId)); }

void GameHost::AnnounceReviewer(int reviewerId) { Open(ScreenRegistry::MakeWith(u"NewReviewerPopup", reviewerId)); }

void GameHost::AnnounceFan(int charaId) { Open(ScreenRegistry::MakeWith(u"Fan", charaId)); }

Ref<FormBase> GameHost::ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) {
  return Open(New<SubFormGetRewardSub>(charaId, type, rewardId, num, presenter, false));
}

void GameHost::ShowVipResult(bool success, int vipId) { Open(ScreenRegistry::MakeWith(u"VipResult", success, vipId)); }

void GameHost::ShowWishCompleted(int wishId) { Open(ScreenRegistry::MakeWith(u"WishInfo", wishId)); }

void GameHost::ShowReviewPhoto(int snsId) { Open(ScreenRegistry::MakeWith(u"SNSPhotoPopup", snsId)); }

void GameHost::ShowReviewerCompleted(int reviewerId) {
  Open(ScreenRegistry::MakeWith(u"ReviewerComplete", reviewerId));
}

void GameHost::ShowSeasonEventResult(int seasonEventId) {
  Open(ScreenRegistry::MakeWith(u"EventResult", seasonEventId, false));
}

void GameHost::ShowStaffHouse(int serialNumber) {
  SubFormStaffHouseListSub::randSeed_ = 0;
  Open(New<SubFormStaffHouseListSub>(serialNumber, /*resume=*/false));
}

void GameHost::EditFacilityName(int facilityId) { Open(New<SubFormNameEditSub>(facilityId)); }

void GameHost::ShowHighScore() { Open(ScreenRegistry::MakeWith(u"HighScore", true)); }

void GameHost::ShowSupportFromTitle() {
  if (As<SubFormTitleSub>(FormManager::GetInstance().GetTopForm())) OpenOnTop(ScreenRegistry::Make(u"SpForm"));
}

void GameHost::OfferSeasonEvents(int annualEventId) { Open(ScreenRegistry::MakeWith(u"EventList", annualEventId)); }

void GameHost::ShowAnnualRanking() { Open(ScreenRegistry::Make(u"Ranking")); }

void GameHost::ShowMascotDraft() { Open(ScreenRegistry::Make(u"MascotSelect")); }

void GameHost::ShowConstructionBudget() { Open(ScreenRegistry::Make(u"ConstructionBudget")); }

ParkHost::RecruitState GameHost::GetRecruitState() const { return RecruitForm::GetRecruitState(); }

void GameHost::StartRecruiting(Entity& house) { Open(New<RecruitForm>(Ref(&house))); }

void GameHost::ShowInformation(int chipDataId, Entity* entity) {
  InformationForms::ShowInformationForm(chipDataId, entity);
}

void GameHost::OfferObjects(int chipGroupId, const Location& cell) {
  OpenOnTop(New<SubFormBuildingObjSub>(chipGroupId, cell));
}

void GameHost::ConfirmRecommendation(std::function<void(bool yes)> onAnswer) {
  OpenOnTop(ScreenRegistry::MakeWith(u"RecommendConfirmation", std::move(onAnswer)));
}

}  // namespace merrow
