#pragma once

#include "framework/app/FormBase.h"
#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

namespace merrow {

// The screens that tell the player of something new or done: a facility or a guest that has come, a reward, a result.
// Each is pushed over the current form. Those that answer a form answer the one pushed, or null.
class ParkAnnouncements {
 public:
  virtual ~ParkAnnouncements() = default;

  // --- What has come

  // SubFormGetSub, of the facility type.
  virtual Ref<FormBase> AnnounceFacility(int facilityId) = 0;
  // SubFormGetSub: of the float type for a parade float, which comes from a script and keeps its place among that
  // script's screens; else of the vehicle type, on top of every form. Both wait for the hand.
  virtual void AnnounceVehicle(int vehicleId) = 0;
  // SubFormGetSubjectSub(powerId).
  virtual Ref<FormBase> AnnouncePower(int powerId) = 0;
  // SubFormGetEventSub(seasonEventId).
  virtual void AnnounceSeasonEvent(int seasonEventId) = 0;
  // SubFormGetShowSub(showId).
  virtual void AnnounceShow(int showId) = 0;
  // SubFormNewCustomerSub(charaId).
  virtual Ref<FormBase> AnnounceCustomer(int charaId) = 0;
  // SubFormNewReviewerPopupSub(-1) for reviewers, else SubFormNewCustomerSub(-1). Either takes the requests of its
  // kind; when none opens, they are dropped, so that they do not pile up.
  virtual void AnnounceRequestedCustomers(bool reviewers) = 0;
  // SubFormNewCastSub(charaId).
  virtual void AnnounceCast(int charaId) = 0;
  // SubFormNewReviewerPopupSub(reviewerId).
  virtual void AnnounceReviewer(int reviewerId) = 0;
  // SubFormFanSub(charaId, 0).
  virtual void AnnounceFan(int charaId) = 0;

  // --- What has been done

  // SubFormGetRewardSub, which grants the reward when the player takes it. Nobody presents it for `charaId` -1.
  virtual Ref<FormBase> ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) = 0;
  // SubFormVipResultSub, with the Vip row.
  virtual void ShowVipResult(bool success, int vipId) = 0;
  // SubFormWishInfoSub(wishId).
  virtual void ShowWishCompleted(int wishId) = 0;
  // SubFormSNSPhotoPopupSub(snsId).
  virtual void ShowReviewPhoto(int snsId) = 0;
  // SubFormReviewerCompleteSub(reviewerId).
  virtual void ShowReviewerCompleted(int reviewerId) = 0;
  // SubFormEventResultSub(seasonEventId, false).
  virtual void ShowSeasonEventResult(int seasonEventId) = 0;
};

}  // namespace merrow
