/*
 * Gives the park's logic fixed answers and empty hooks, so that it can run without an interface.
 * Nothing passed in is kept: forms, touches and state changes are dropped, and the queries answer
 * the same whatever was called before. The yes-or-no questions do act, by calling back inside the
 * call itself, and so do the methods defined in the .cpp file. Every method that returns a form
 * returns null, so callers have to manage without one.
 */
#pragma once

#include "park/state/ParkHost.h"

namespace merrow {

// The host of tests and benchmarks, and of a park with no host installed: it shows nothing and answers every question
// at once, as if the park screen were on top in its main state and each screen closed as soon as it opened. A test
// that watches a hook overrides it.
class AnsweringParkHost : public ParkHost {
 public:
  // --- The stack of forms
  bool IsParkOnTop() const override { return true; }
  // No form has a type here, whatever form is asked about, so code that looks for a particular
  // screen or window finds none.
  std::optional<int> GetSubFormType(const FormBase& form) const override { return std::nullopt; }
  std::optional<int> GetWindowType(const FormBase& form) const override { return std::nullopt; }
  bool IsFormDrawn(const FormBase& form) const override { return true; }
  // Answers false, and onPop is neither kept nor called, so work that waits for a form's result
  // does not run.
  bool PushForm(const Ref<FormBase>& form, std::function<void(int result)> onPop) override { return false; }
  void RemoveForm(FormBase& form) override {}

  // --- The park view, of the size of a phone's
  void RefreshMap() override {}
  void RefreshMapChip(Entity& chip) override {}
  void RedrawStaticMap() override {}
  void BlurPark(bool blur) override {}
  bool HasSensorHousingOnLeft() const override { return false; }
  int LeftColumnRight() const override { return 0; }
  int TopBarHeight() const override { return 0; }
  float ViewScaleRatio() const override { return 100; }
  Size ParkViewSize() const override { return {426, 266}; }
  // Follows ParkViewSize, the whole view being open, in keeping with a left column and a top bar
  // that measure 0.
  Rect OpenMapArea() const override { return {0, 0, ParkViewSize().Width, ParkViewSize().Height}; }
  // The middle of the view, which is 213, 133 for the size above. An override of ParkViewSize
  // moves this point and the open area with it.
  Point LastTouchPoint() const override { return {ParkViewSize().Width / 2, ParkViewSize().Height / 2}; }
  int FingersOnParkView() const override { return 1; }
  bool MapButtonsWait() const override { return false; }
  int SideSoftHeight() const override { return 0; }
  bool IsKeypadShown() const override { return false; }
  void AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) override {}
  void AddTouchDelay(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) override {}
  // AddTouch and AddTouchDelay register nothing, so no area ever counts as pressed.
  bool IsTouchPressed(int id, int value, int optionKey) const override { return false; }
  int ParkState() const override { return STATE_MAIN; }
  // The requested state is dropped and ParkState still answers STATE_MAIN, so a test that needs
  // another state has to override ParkState.
  void ChangeParkState(int state) override {}
  void SetParkTouchEnabled(bool enabled) override {}
  void StartBuilding(int chipDataId) override {}
  void StartMoving(int chipDataId) override {}
  void RefreshSoftLabels() override {}
  void RefreshWishCount() override {}
  void RefreshFeedCount() override {}
  void RefreshPromotionButton() override {}
  void OnCustomerPurchasedGoods(int charaId, int goodsId) override {}
  void OnCustomerWillExitStage(int charaId) override {}
  void OnParadeEnded() override {}

  // --- Dialogs: a question is answered yes, and what closing a screen does is done at once
  Ref<FormBase> MakeQuestion(const String& text, const String& cmds) override { return nullptr; }
  // The commands and the default choice are ignored: making a dialog answers nothing, unlike
  // AskYesNo below.
  Ref<FormBase> MakeDialog(const String& text, const String& cmds, int defaultSelect) override { return nullptr; }
  Ref<FormBase> MakeEventMessage(EventMessageType type, const String& title, const String& text) override {
    return nullptr;
  }
  Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) override;
  Ref<FormBase> ShowNotice(const String& message) override { return nullptr; }
  Ref<FormBase> ShowToast(const String& text, int imgId) override { return nullptr; }
  // A default argument follows the static type of the call, so this one serves calls made through
  // this class, and a call through ParkHost uses what is declared there.
  Ref<FormBase> ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose = nullptr) override;
  Ref<FormBase> ShowNews(int newsId, const String& arg) override { return nullptr; }
  // The callback runs before the call returns, so a caller must have its own state ready when it
  // asks. It is called untested and so must not be empty: an empty std::function throws
  // std::bad_function_call.
  void AskYesNo(const String& text, std::function<void(bool yes)> onAnswer) override { onAnswer(true); }
  void ConfirmRecommendation(std::function<void(bool yes)> onAnswer) override { onAnswer(true); }
  void PreviewDialogText(int dialogId, const String& hint) override {}

  // --- Announcements
  Ref<FormBase> AnnounceFacility(int facilityId) override { return nullptr; }
  void AnnounceVehicle(int vehicleId) override {}
  Ref<FormBase> AnnouncePower(int powerId) override { return nullptr; }
  void AnnounceSeasonEvent(int seasonEventId) override {}
  void AnnounceShow(int showId) override {}
  Ref<FormBase> AnnounceCustomer(int charaId) override { return nullptr; }
  void AnnounceRequestedCustomers(bool reviewers) override;
  void AnnounceCast(int charaId) override {}
  void AnnounceReviewer(int reviewerId) override {}
  void AnnounceFan(int charaId) override {}
  // Grants nothing: the kind, the id and the number are ignored, so a park under this host gains
  // no reward from the call.
  Ref<FormBase> ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) override {
    return nullptr;
  }
  void ShowVipResult(bool success, int vipId) override {}
  void ShowWishCompleted(int wishId) override {}
  void ShowReviewPhoto(int snsId) override {}
  void ShowReviewerCompleted(int reviewerId) override {}
  void ShowSeasonEventResult(int seasonEventId) override {}

  // --- Overlays
  void ShowNewDay(int season) override {}
  void ShowOpeningCeremony() override {}
  void ShowParkOpening() override {}
  // Stays false even right after ShowOpeningCeremony, so a check for the end of the ceremony
  // passes at once.
  bool IsOpeningShown() const override { return false; }
  void ShowEntranceFeeRise(int oldFee, int newFee) override {}
  void ShowNightfall() override {}
  void HideSeasonEffects() override {}
  void ShowStaffEffect(Entity& house, int staffId) override {}
  void HideStaffEffects() override {}
  void ShowDayEnd() override {}

  // --- Other screens: nobody is being recruited
  RecruitState GetRecruitState() const override { return RecruitState::None; }
  // Leaves GetRecruitState at None, so a test that follows a recruitment through its states has to
  // override both.
  void StartRecruiting(Entity& house) override {}
  void ShowInformation(int chipDataId, Entity* entity) override {}
  void OfferObjects(int chipGroupId, const Location& cell) override {}
  void ShowStaffHouse(int serialNumber) override {}
  void EditFacilityName(int facilityId) override {}
  void ShowHighScore() override {}
  void OfferSeasonEvents(int annualEventId) override {}
  void ShowAnnualRanking() override {}
  void ShowMascotDraft() override {}
  void ShowConstructionBudget() override {}
  Ref<FormBase> MakeInstallForm(int type) override { return nullptr; }
  void CloseInstallBootWait() override {}
  void ShowSupportFromTitle() override {}
};

}  // namespace merrow
