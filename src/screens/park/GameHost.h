#pragma once

#include "park/state/ParkHost.h"

namespace merrow {

// The park's way to the real screens, installed by Main. The interfaces of ParkHost describe each hook; where the park
// screen does nothing for one, its body says so.
class GameHost : public ParkHost {
 public:
  // --- ParkForms
  bool IsParkOnTop() const override;
  std::optional<int> GetSubFormType(const FormBase& form) const override;
  std::optional<int> GetWindowType(const FormBase& form) const override;
  bool IsFormDrawn(const FormBase& form) const override;
  bool PushForm(const Ref<FormBase>& form, std::function<void(int result)> onPop) override;
  void RemoveForm(FormBase& form) override;

  // --- ParkView
  void RefreshMap() override;
  void RefreshMapChip(Entity& chip) override;
  void RedrawStaticMap() override { RefreshMap(); }
  void BlurPark(bool blur) override;
  bool HasSensorHousingOnLeft() const override;
  int LeftColumnRight() const override;
  int TopBarHeight() const override;
  float ViewScaleRatio() const override;
  Size ParkViewSize() const override;
  Rect OpenMapArea() const override;
  Rect TalkArea() const override;
  Rect OpeningBannerArea() const override;
  Point LastTouchPoint() const override;
  int FingersOnParkView() const override;
  bool MapButtonsWait() const override { return true; }
  int SideSoftHeight() const override;
  bool IsKeypadShown() const override;
  void AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) override;
  void AddTouchDelay(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) override;
  bool IsTouchPressed(int id, int value, int optionKey) const override;
  int ParkState() const override;
  void ChangeParkState(int state) override;
  void SetParkTouchEnabled(bool enabled) override;
  void StartBuilding(int chipDataId) override;
  void StartMoving(int chipDataId) override;
  void RefreshSoftLabels() override;
  void RefreshWishCount() override;
  void RefreshFeedCount() override;
  void RefreshPromotionButton() override;
  // The park screen leaves these three hooks empty: nothing on it answers a purchase, a guest leaving a stage or the
  // parade's end.
  void OnCustomerPurchasedGoods(int charaId, int goodsId) override {}
  void OnCustomerWillExitStage(int charaId) override {}
  void OnParadeEnded() override {}

  // --- ParkDialogs
  Ref<FormBase> MakeQuestion(const String& text, const String& cmds) override;
  Ref<FormBase> MakeDialog(const String& text, const String& cmds, int defaultSelect) override;
  Ref<FormBase> MakeEventMessage(EventMessageType type, const String& title, const String& text) override;
  Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) override;
  Ref<FormBase> ShowNotice(const String& message) override;
  Ref<FormBase> ShowToast(const String& text, int imgId) override;
  Ref<FormBase> ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose) override;
  Ref<FormBase> ShowNews(int newsId, const String& arg) override;
  void AskYesNo(const String& text, std::function<void(bool yes)> onAnswer) override;
  void ConfirmRecommendation(std::function<void(bool yes)> onAnswer) override;
  void PreviewDialogText(int dialogId, const String& hint) override;

  // --- ParkAnnouncements
  Ref<FormBase> AnnounceFacility(int facilityId) override;
  void AnnounceVehicle(int vehicleId) override;
  Ref<FormBase> AnnouncePower(int powerId) override;
  void AnnounceSeasonEvent(int seasonEventId) override;
  void AnnounceShow(int showId) override;
  Ref<FormBase> AnnounceCustomer(int charaId) override;
  void AnnounceRequestedCustomers(bool reviewers) override;
  void AnnounceCast(int charaId) override;
  void AnnounceReviewer(int reviewerId) override;
  void AnnounceFan(int charaId) override;
  Ref<FormBase> ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) override;
  void ShowVipResult(bool success, int vipId) override;
  void ShowWishCompleted(int wishId) override;
  void ShowReviewPhoto(int snsId) override;
  void ShowReviewerCompleted(int reviewerId) override;
  void ShowSeasonEventResult(int seasonEventId) override;

  // --- ParkOverlays
  void ShowNewDay(int season) override;
  void ShowOpeningCeremony() override;
  void ShowParkOpening() override;
  bool IsOpeningShown() const override;
  void ShowEntranceFeeRise(int oldFee, int newFee) override;
  void ShowNightfall() override;
  void HideSeasonEffects() override;
  void ShowStaffEffect(Entity& house, int staffId) override;
  void HideStaffEffects() override;
  void ShowDayEnd() override;

  // --- ParkScreens
  RecruitState GetRecruitState() const override;
  void StartRecruiting(Entity& house) override;
  void ShowInformation(int chipDataId, Entity* entity) override;
  void OfferObjects(int chipGroupId, const Location& cell) override;
  void ShowStaffHouse(int serialNumber) override;
  void EditFacilityName(int facilityId) override;
  void ShowHighScore() override;
  void OfferSeasonEvents(int annualEventId) override;
  void ShowAnnualRanking() override;
  void ShowMascotDraft() override;
  void ShowConstructionBudget() override;
  Ref<FormBase> MakeInstallForm(int type) override;
  void CloseInstallBootWait() override;
  void ShowSupportFromTitle() override;

 private:
  // Directly over the current form, so that screens opened in a row show in that order. Null opens nothing.
  static Ref<FormBase> Open(const Ref<FormBase>& form);
  // Over `below` rather than over the form that is current when it comes.
  static Ref<FormBase> OpenOver(const Ref<FormBase>& below, const Ref<FormBase>& form);
  // At the top of the stack, above every form. Null opens nothing.
  static Ref<FormBase> OpenOnTop(const Ref<FormBase>& form);
  // As Open, on top of every form as they are now.
  static Ref<FormBase> OpenOnTopUnasked(const Ref<FormBase>& form);
};

}  // namespace merrow
