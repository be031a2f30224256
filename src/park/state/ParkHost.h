#pragma once

#include <optional>

#include "framework/app/FormBase.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Location.h"
#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

namespace merrow {

class Entity;

// Everything that the park asks of the screens, in the park's own words. The game installs a host that opens real
// screens. This base class is the host of tests and benchmarks: it shows nothing and answers every question at once.
class ParkHost {
 public:
  virtual ~ParkHost() = default;

  static ParkHost& Current();
  // The host must outlive its use. Null brings back the one that answers at once.
  static void Install(ParkHost* host);

  // What is on screen.

  // Whether the park view is the top form, with no screen above it.
  virtual bool IsParkOnTop() const { return true; }
  // Of a SubForm, its `type_` and its `winType_`; none for any other form.
  virtual std::optional<int> GetSubFormType(const FormBase& form) const { return std::nullopt; }
  virtual std::optional<int> GetWindowType(const FormBase& form) const { return std::nullopt; }
  // MyFormBase::CheckDraw.
  virtual bool IsFormDrawn(const FormBase& form) const { return true; }
  // Sets the form's pop callback and pushes it over the form manager's current form.
  virtual bool PushForm(const Ref<FormBase>& form, std::function<void(int result)> onPop) { return false; }
  // Finishes a form at once and takes it off the stack (FormManager::RemoveForm).
  virtual void RemoveForm(FormBase& form) {}

  // The park view.

  // Asks for the static layer of the map to be drawn again (GameForm::Refresh).
  virtual void RefreshMap() {}
  // Asks for a map chip that has changed to be drawn again in that layer, with the map chips around it.
  virtual void RefreshMapChip(Entity& chip) {}
  // GameForm's operations of the same names.
  virtual void OnCustomerPurchasedGoods(int charaId, int goodsId) {}
  virtual void OnCustomerWillExitStage(int charaId) {}
  // Where the map begins in the game view (GameForm::VIEW_Y).
  virtual int TopBarHeight() const { return 0; }
  // Its pixels per logical unit, in percent (GameView::scaleRatio_).
  virtual float ViewScaleRatio() const { return 100; }
  // A touch region of this frame (GameView::AddTouch), and one in screen coordinates (GameView::AddTouchDelay).
  virtual void AddTouch(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) {}
  virtual void AddTouchDelay(Graphics& g, int id, const Rect& area, int value, const Ref<TouchOption>& option) {}
  // Whether a region of that id and value is pressed whose option's first key is `optionKey`; -1 accepts any option
  // (GameView::CheckTouch).
  virtual bool IsTouchPressed(int id, int value, int optionKey) const { return false; }

  // The states of the park screen that the park knows, as GameForm numbers them.
  static constexpr int STATE_MAIN = 0;
  static constexpr int STATE_BUILD = 1;
  static constexpr int STATE_BUILD_ROAD = 2;
  static constexpr int STATE_DESTRUCT = 3;
  static constexpr int STATE_DEVELOP = 5;
  static constexpr int STATE_MOVE_CAMERA = 6;
  static constexpr int STATE_HEAT_MAP = 9;
  static constexpr int STATE_DESTROY = 3;
  static constexpr int STATE_INFO_CHANGE = 10;
  // Its state, a change of it (GameForm::ChangeState), and whether it takes touches.
  virtual int ParkState() const { return STATE_MAIN; }
  // People, vehicles and gifts are hidden while the player builds or inspects.
  bool ShowsCharacters() const { return ParkState() == STATE_MAIN || ParkState() == STATE_MOVE_CAMERA; }
  bool IsMainState() const { return ParkState() == STATE_MAIN; }
  // The player moves a key focus over the bars at the top of the screen (InfoChangeState).
  bool IsChoosingInformation() const { return ParkState() == STATE_INFO_CHANGE; }
  virtual void ChangeParkState(int state) {}
  virtual void SetParkTouchEnabled(bool enabled) {}
  // The logical size of the GameView, its last touch point, and how many fingers are on the screen.
  virtual Size ParkViewSize() const { return {426, 266}; }
  virtual Point LastTouchPoint() const { return {ParkViewSize().Width / 2, ParkViewSize().Height / 2}; }
  virtual int FingersOnParkView() const { return 1; }
  // The value of the game view's region of this kind under the mouse pointer, when there is one.
  virtual std::optional<int> PointedTouchValue(int touchId) const { return std::nullopt; }
  // What the soft keys take from its bottom edge (GameView::GetSideSoftHeight).
  virtual int SideSoftHeight() const { return 0; }
  // Whether the on-screen game pad shows.
  virtual bool IsKeypadShown() const { return false; }
  // GameForm::ChangeToBuildState(chipDataId).
  virtual void StartBuilding(int chipDataId) {}

  // Screens that the park opens.

  // SubFormGetSub, of the facility type.
  virtual Ref<FormBase> AnnounceFacility(int facilityId) { return nullptr; }
  // SubFormGetSub, of the vehicle type.
  virtual void AnnounceVehicle(int vehicleId) {}
  // SubFormGetRewardSub, which grants the reward when the player takes it. Nobody presents it for `charaId` -1.
  virtual Ref<FormBase> ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) {
    return nullptr;
  }
  // SubFormVipResultSub, with the Vip row.
  virtual void ShowVipResult(bool success, int vipId) {}
  // SubFormWishInfoSub(wishId).
  virtual void ShowWishCompleted(int wishId) {}
  // SubFormFanSub(charaId, 0).
  virtual void AnnounceFan(int charaId) {}
  // SubFormSNSPhotoPopupSub(snsId).
  virtual void ShowReviewPhoto(int snsId) {}
  // SubFormReviewerCompleteSub(reviewerId).
  virtual void ShowReviewerCompleted(int reviewerId) {}
  // For developers: the screen that uses a Dialog row, with sample data, and `hint`, unless null, as a toast.
  virtual void PreviewDialogText(int dialogId, const String& hint) {}

  // For the form bases, which lie below the screens.

  // GameForm's blur of the park behind a window, and a fresh drawing of the park's still layer.
  virtual void BlurPark(bool blur) {}
  virtual void RedrawStaticMap() {}
  // A SubFormDialogSub, not yet pushed, of type 3 with the title "メッセージ" and blur, whose answers `cmds` are
  // separated by commas. Its result is 1 for the first answer and 0 for the second.
  virtual Ref<FormBase> MakeQuestion(const String& text, const String& cmds) { return nullptr; }
  // The same look, with the tab-separated choices or one OK button. Its result is the index of the choice, or -1 for
  // the back key.
  virtual Ref<FormBase> MakeDialog(const String& text, const String& cmds, int defaultSelect) { return nullptr; }
  // SubFormEventSub(title, text, type, no arguments), not yet pushed: a message that no EventMessage row holds, whose
  // texts are in the game's language already.
  virtual Ref<FormBase> MakeEventMessage(EventMessageType type, const String& title, const String& text) {
    return nullptr;
  }
  // An install-bonus screen of that type (InstallForm), not yet pushed; and the close request of its waiting type.
  virtual Ref<FormBase> MakeInstallForm(int type) { return nullptr; }
  virtual void CloseInstallBootWait() {}
  // Pushes SpForm if SubFormTitleSub is on top.
  virtual void ShowSupportFromTitle() {}
  // Each is pushed over the current form. Those that answer a form answer the one pushed, or null.
  // SubFormTalkSub(talkId, arg, charaIndex, blur, 0). Closing it lets new guests be announced again.
  virtual Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur);
  // SubFormDialogSub(0, " ", message, no labels, no callback, blur, no sounds).
  virtual Ref<FormBase> ShowNotice(const String& message) { return nullptr; }
  // SubFormToastSub(text, Standard, -1, imgId, -1).
  virtual Ref<FormBase> ShowToast(const String& text, int imgId) { return nullptr; }
  // SubFormDialogSub::Show of type 3, with the title "メッセージ" and the buttons "はい" and "いいえ".
  virtual void AskYesNo(const String& text, std::function<void(bool yes)> onAnswer) { onAnswer(true); }
  // SubFormEventSub(messageId, arg, onClose).
  virtual Ref<FormBase> ShowEventMessage(int messageId, const String& arg, std::function<void()> onClose = nullptr);
  // SubFormNewsPopupSub(), then SubFormNewsSub(newsId, arg), which is the answer.
  virtual Ref<FormBase> ShowNews(int newsId, const String& arg) { return nullptr; }
  // SubFormGetSubjectSub(powerId).
  virtual Ref<FormBase> AnnouncePower(int powerId) { return nullptr; }
  // SubFormGetEventSub(seasonEventId).
  virtual void AnnounceSeasonEvent(int seasonEventId) {}
  // SubFormGetShowSub(showId).
  virtual void AnnounceShow(int showId) {}
  // SubFormNewCustomerSub(charaId).
  virtual Ref<FormBase> AnnounceCustomer(int charaId) { return nullptr; }
  // SubFormNewCastSub(charaId).
  virtual void AnnounceCast(int charaId) {}
  // SubFormNewReviewerPopupSub(reviewerId).
  virtual void AnnounceReviewer(int reviewerId) {}
  // SubFormEventResultSub(seasonEventId, false).
  virtual void ShowSeasonEventResult(int seasonEventId) {}
  // Sets SubFormStaffHouseListSub::randSeed_ to 0, then SubFormStaffHouseListSub(serialNumber, false).
  virtual void ShowStaffHouse(int serialNumber) {}
  // SubFormNameEditSub(facilityId).
  virtual void EditFacilityName(int facilityId) {}
  // SubFormHighScoreSub(true).
  virtual void ShowHighScore() {}

  // Overlays.

  // GameForm::UpdateWishNum.
  virtual void RefreshWishCount() {}
  // GameForm::UpdateTimelineNum.
  virtual void RefreshFeedCount() {}

  // The park's day.
  // Inserts a SubFormSeasonEffectSub at index 0 of the front overlays unless there is one, and then
  // SubFormDayByDaySub(season) just before the first SubFormTimeBarSub, or else at index 0.
  virtual void ShowNewDay(int season) {}
  // The front overlays SubFormOpeningCeremonySub and SubFormOpenSub, and whether either is there.
  virtual void ShowOpeningCeremony() {}
  virtual void ShowParkOpening() {}
  virtual bool IsOpeningShown() const { return false; }
  // The front overlay SubFormEntranceFeeSub(oldFee, newFee).
  virtual void ShowEntranceFeeRise(int oldFee, int newFee) {}
  // Sends the front SubFormSeasonEffectSub, if any, to its timeline event NIGHT.
  virtual void ShowNightfall() {}
  // Removes every SubFormSeasonEffectSub overlay.
  virtual void HideSeasonEffects() {}
  // Pushes SubFormTransitionSub, which passes the night through ParkStepper. ParkStepper::RunFrame does so by itself.
  virtual void ShowDayEnd() {}
  // GameForm::OnParadeEnded and GameForm::UpdatePromotionButton.
  virtual void OnParadeEnded() {}
  virtual void RefreshPromotionButton() {}

  // The calendar and the news. Each is pushed over the current form.
  // SubFormEventListSub(annualEventId), which marks that row executed if the player holds an event.
  virtual void OfferSeasonEvents(int annualEventId) {}
  // SubFormRankingSub, SubFormMascotSelectSub and SubFormConstructionBudgetSub.
  virtual void ShowAnnualRanking() {}
  virtual void ShowMascotDraft() {}
  virtual void ShowConstructionBudget() {}
  // SubFormNewReviewerPopupSub(-1) for reviewers, else SubFormNewCustomerSub(-1). Each clears the requests of its kind.
  virtual void AnnounceRequestedCustomers(bool reviewers);

  // What the buttons on the map lead to.
  enum class RecruitState { None, Recruit, Contract };
  // RecruitForm::GetRecruitState, and pushing RecruitForm(house).
  virtual RecruitState GetRecruitState() const { return RecruitState::None; }
  virtual void StartRecruiting(Entity& house) {}
  // The front overlay SubFormStaffEffectSub(house, staffId), and the removal of all of them.
  virtual void ShowStaffEffect(Entity& house, int staffId) {}
  virtual void HideStaffEffects() {}
  // FormUtil::ShowInformationForm(chipDataId, entity).
  virtual void ShowInformation(int chipDataId, Entity* entity) {}
  // Pushes SubFormBuildingObjSub(chipGroupId, cell).
  virtual void OfferObjects(int chipGroupId, const Location& cell) {}
  // GameForm::ChangeToReplaceState(chipDataId).
  virtual void StartMoving(int chipDataId) {}
  // Pushes SubFormRecommendConfirmationSub(callback).
  virtual void ConfirmRecommendation(std::function<void(bool yes)> onAnswer) { onAnswer(true); }
  // GameForm::SetStateSoftLabel for its state.
  virtual void RefreshSoftLabels() {}
  // Whether GameForm::SensorHousing is 1.
  virtual bool HasSensorHousingOnLeft() const { return false; }
};

}  // namespace merrow
