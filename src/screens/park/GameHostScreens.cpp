/*
 * Opens the park's announcements, results and full screens, mostly by asking a factory of the
 * matching screen group, or the ScreenRegistry by name, for a form and passing it to an opener.
 * Open lets screens requested in a row appear in that order, and suits most of them. OpenOnTop and
 * OpenOnTopUnasked put a form above all the others. A factory may return null, in which case Open
 * and OpenOnTop show nothing.
 */
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/world/Entity.h"
#include "screens/build/BuildScreens.h"
#include "screens/build/EditingScreens.h"
#include "screens/company/CompanyScreens.h"
#include "screens/events/EventScreens.h"
#include "screens/feed/FeedScreens.h"
#include "screens/guests/GuestScreens.h"
#include "screens/park/GameHost.h"
#include "screens/park/InformationForms.h"
#include "screens/research/ResearchScreens.h"
#include "screens/research/SubFormGetSub.h"
#include "screens/shops/ShopScreens.h"
#include "screens/staff/RecruitForm.h"
#include "screens/staff/StaffScreens.h"
#include "screens/staff/SubFormStaffHouseListSub.h"
#include "screens/title/SubFormTitleSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The same form class serves facilities, floats and vehicles, and the Type tells it which table
// the id belongs to. An id passed with the wrong Type would name another thing.
Ref<FormBase> GameHost::AnnounceFacility(int facilityId) {
  return Open(New<SubFormGetSub>(facilityId, SubFormGetSub::Type::Facility));
}

void GameHost::AnnounceVehicle(int vehicleId) {
  // A float comes from a script, and keeps its place among that script's other screens. A ride's new vehicle comes as
  // its research result closes, on top, and waits for the hand as the other discoveries do.
  if (Data::Vehicle[vehicleId].type == VehicleType::ParadeFloat) {
    Open(New<SubFormGetSub>(vehicleId, SubFormGetSub::Type::ParadeFloat));
  } else {
    OpenOnTopUnasked(New<SubFormGetSub>(vehicleId, SubFormGetSub::Type::Vehicle));
  }
}

Ref<FormBase> GameHost::AnnouncePower(int powerId) { return Open(ResearchScreen::GetSubject(powerId)); }

void GameHost::AnnounceSeasonEvent(int seasonEventId) { Open(ResearchScreen::GetEvent(seasonEventId)); }

void GameHost::AnnounceShow(int showId) { Open(ResearchScreen::GetShow(showId)); }

Ref<FormBase> GameHost::AnnounceCustomer(int charaId) { return Open(GuestScreen::NewCustomer(charaId)); }

// Shows the waiting requests on one screen, for reviewers or for customers. The id -1 stands for
// all of them in place of a single one. Open returns the form it was given, so screen is null
// exactly when the factory had none to offer, and only then are the requests dropped here.
void GameHost::AnnounceRequestedCustomers(bool reviewers) {
  constexpr int kAllRequested = -1;
  const Ref<FormBase> screen =
      reviewers ? Open(FeedScreen::NewReviewerPopup(kAllRequested)) : AnnounceCustomer(kAllRequested);
  // The screen takes the requests. With none, they must not pile up.
  if (!screen) CharaData::DropNewCustomerRequests(reviewers);
}

void GameHost::AnnounceCast(int charaId) { Open(StaffScreen::NewCast(charaId)); }

void GameHost::AnnounceReviewer(int reviewerId) { Open(FeedScreen::NewReviewerPopup(reviewerId)); }

void GameHost::AnnounceFan(int charaId) { Open(GuestScreen::Fan(charaId)); }

// The seasonal flag is fixed at false, so rewards shown by this route are presented as ordinary
// ones.
Ref<FormBase> GameHost::ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) {
  return Open(ResearchScreen::GetReward(charaId, type, rewardId, num, presenter, /*seasonalEvent=*/false));
}

void GameHost::ShowVipResult(bool success, int vipId) { Open(GuestScreen::VipResult(success, vipId)); }

void GameHost::ShowWishCompleted(int wishId) { Open(GuestScreen::WishInfo(wishId)); }

void GameHost::ShowReviewPhoto(int snsId) { Open(FeedScreen::SNSPhotoPopup(snsId)); }

void GameHost::ShowReviewerCompleted(int reviewerId) {
  Open(FeedScreen::ReviewerComplete(reviewerId));
}

void GameHost::ShowSeasonEventResult(int seasonEventId) {
  Open(EventScreen::EventResult(seasonEventId, /*test=*/false));
}

void GameHost::ShowStaffHouse(int serialNumber) {
  // The seed is static and outlives the form, so it is reset before the list is made; otherwise
  // the new list would start from the value the last one left.
  SubFormStaffHouseListSub::randSeed_ = 0;
  Open(StaffScreen::StaffHouseList(serialNumber, /*resume=*/false));
}

void GameHost::EditFacilityName(int facilityId) { Open(BuildScreen::NameEdit(facilityId)); }

// Through this hook the high score is always shown in its ending form.
void GameHost::ShowHighScore() { Open(CompanyScreen::HighScore(/*ending=*/true)); }

void GameHost::ShowSupportFromTitle() {
  // The title must be the top form at this moment. If anything lies over it, or the park is
  // showing, the call does nothing and isn't remembered for later.
  if (As<SubFormTitleSub>(FormManager::GetInstance().GetTopForm())) OpenOnTop(ScreenRegistry::Make(u"SpForm"));
}

void GameHost::OfferSeasonEvents(int annualEventId) { Open(EventScreen::EventList(annualEventId)); }

// Screens made by name depend on the text matching a ScreenRegistry entry; the compiler can't
// catch a renamed screen here.
void GameHost::ShowAnnualRanking() { Open(ScreenRegistry::Make(u"Ranking")); }

void GameHost::ShowMascotDraft() { Open(ScreenRegistry::Make(u"MascotSelect")); }

void GameHost::ShowConstructionBudget() { Open(ScreenRegistry::Make(u"ConstructionBudget")); }

ParkHost::RecruitState GameHost::GetRecruitState() const { return RecruitForm::GetRecruitState(); }

// The form gets a counted reference to the house, so house must be an entity already managed by
// Ref, not a local object.
void GameHost::StartRecruiting(Entity& house) { Open(StaffScreen::RecruitForm(Ref(&house))); }

// InformationForms chooses and opens the form itself, so no opener is used here.
void GameHost::ShowInformation(int chipDataId, Entity* entity) {
  InformationForms::ShowInformationForm(chipDataId, entity);
}

// Goes above every form, where Open would place it over the current one.
void GameHost::OfferObjects(int chipGroupId, const Location& cell) {
  OpenOnTop(EditingScreen::BuildingObj(chipGroupId, cell));
}

void GameHost::ConfirmRecommendation(std::function<void(bool yes)> onAnswer) {
  OpenOnTop(ShopScreen::RecommendConfirmation(std::move(onAnswer)));
}

}  // namespace merrow
