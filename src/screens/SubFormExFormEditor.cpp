// The one place that names every layout that the form editor made.

#include <array>

#include "screens/attractions/SubFormAttractionBonus.h"
#include "screens/attractions/SubFormAttractionBonusConfirmation.h"
#include "screens/attractions/SubFormAttractionDesign.h"
#include "screens/attractions/SubFormAttractionInfo.h"
#include "screens/attractions/SubFormAttractionSetting.h"
#include "screens/attractions/SubFormEntranceFee.h"
#include "screens/attractions/SubFormNewAttraction.h"
#include "screens/attractions/SubFormZoneInfo.h"
#include "screens/build/BuildGuidePage.h"
#include "screens/build/SubFormBuildAndResearchList.h"
#include "screens/build/SubFormBuildPopup.h"
#include "screens/build/SubFormBuildSelect.h"
#include "screens/build/SubFormBuilding.h"
#include "screens/build/SubFormBuildingObj.h"
#include "screens/build/SubFormBuriedTreasure.h"
#include "screens/build/SubFormConstruction.h"
#include "screens/build/SubFormConstructionBudget.h"
#include "screens/build/SubFormInfraConfirmation.h"
#include "screens/build/SubFormInfraList.h"
#include "screens/build/SubFormNameEdit.h"
#include "screens/build/SubFormSite.h"
#include "screens/company/SubFormAggregate.h"
#include "screens/company/SubFormBalanceReport.h"
#include "screens/company/SubFormCompanyInfo.h"
#include "screens/company/SubFormDayByDay.h"
#include "screens/company/SubFormHighScore.h"
#include "screens/company/SubFormRankUpEvent.h"
#include "screens/company/SubFormRankUpInfo.h"
#include "screens/company/SubFormRanking.h"
#include "screens/company/SubFormRankingList.h"
#include "screens/events/SubFormEvent.h"
#include "screens/events/SubFormEventInfo.h"
#include "screens/events/SubFormEventList.h"
#include "screens/events/SubFormEventResult.h"
#include "screens/events/SubFormParadeElementInfo.h"
#include "screens/events/SubFormParadeSetting.h"
#include "screens/events/SubFormShowSetting.h"
#include "screens/feed/SubFormNewReviewerPopup.h"
#include "screens/feed/SubFormPromotionPopup.h"
#include "screens/feed/SubFormReviewBar.h"
#include "screens/feed/SubFormReviewConfirmation.h"
#include "screens/feed/SubFormReviewerComplete.h"
#include "screens/feed/SubFormReviewerInfo.h"
#include "screens/feed/SubFormSNS.h"
#include "screens/feed/SubFormSNSPhotoPopup.h"
#include "screens/feed/SubFormSNSWish.h"
#include "screens/guests/SubFormCustomerInfo.h"
#include "screens/guests/SubFormCustomerList.h"
#include "screens/guests/SubFormFan.h"
#include "screens/guests/SubFormHeatMap.h"
#include "screens/guests/SubFormHeatMapTransition.h"
#include "screens/guests/SubFormNewCustomer.h"
#include "screens/guests/SubFormNewGuest.h"
#include "screens/guests/SubFormVipResult.h"
#include "screens/guests/SubFormVipSelect.h"
#include "screens/guests/SubFormVipStart.h"
#include "screens/guests/SubFormWishClear.h"
#include "screens/guests/SubFormWishInfo.h"
#include "screens/hud/SubFormBottomBar.h"
#include "screens/hud/SubFormDialog.h"
#include "screens/hud/SubFormDialogOK.h"
#include "screens/hud/SubFormDialogSave.h"
#include "screens/hud/SubFormEditMode.h"
#include "screens/hud/SubFormHeadLine.h"
#include "screens/hud/SubFormInformationBar.h"
#include "screens/hud/SubFormMenu.h"
#include "screens/hud/SubFormMsgBox.h"
#include "screens/hud/SubFormNews.h"
#include "screens/hud/SubFormNewsPopup.h"
#include "screens/hud/SubFormSeasonEffect.h"
#include "screens/hud/SubFormSkyBg.h"
#include "screens/hud/SubFormStatusBar.h"
#include "screens/hud/SubFormSubMenu.h"
#include "screens/hud/SubFormTalk.h"
#include "screens/hud/SubFormTimeBar.h"
#include "screens/hud/SubFormToast.h"
#include "screens/hud/SubFormTodaysInfo.h"
#include "screens/hud/SubFormTransition.h"
#include "screens/mascots/SubFormMascotConfirmation.h"
#include "screens/mascots/SubFormMascotHaggle.h"
#include "screens/mascots/SubFormMascotInfo.h"
#include "screens/mascots/SubFormMascotRaffle.h"
#include "screens/mascots/SubFormMascotSelect.h"
#include "screens/mascots/SubFormStaffCreate.h"
#include "screens/research/SubFormFurther.h"
#include "screens/research/SubFormGet.h"
#include "screens/research/SubFormGetEvent.h"
#include "screens/research/SubFormGetPower.h"
#include "screens/research/SubFormGetReward.h"
#include "screens/research/SubFormGetShow.h"
#include "screens/research/SubFormGetSubject.h"
#include "screens/research/SubFormMail.h"
#include "screens/research/SubFormMailBox.h"
#include "screens/research/SubFormPowerList.h"
#include "screens/research/SubFormPresentBox.h"
#include "screens/research/SubFormResearchConfirmation.h"
#include "screens/research/SubFormResearchEvent.h"
#include "screens/research/SubFormResearchList.h"
#include "screens/research/SubFormResearchResult.h"
#include "screens/shops/SubFormFacilityList.h"
#include "screens/shops/SubFormGoodsList.h"
#include "screens/shops/SubFormItemConfirmation.h"
#include "screens/shops/SubFormObjInfo.h"
#include "screens/shops/SubFormPurchase.h"
#include "screens/shops/SubFormRecommendConfirmation.h"
#include "screens/shops/SubFormShop.h"
#include "screens/staff/SubFormNewCast.h"
#include "screens/staff/SubFormRecruitConfirmation.h"
#include "screens/staff/SubFormStaffChange.h"
#include "screens/staff/SubFormStaffEffect.h"
#include "screens/staff/SubFormStaffHouseList.h"
#include "screens/staff/SubFormStaffInfo.h"
#include "screens/staff/SubFormStaffList.h"
#include "screens/staff/SubFormStaffSelect.h"
#include "screens/title/SubFormBoot.h"
#include "screens/title/SubFormDebugEdit.h"
#include "screens/title/SubFormDebugInfo.h"
#include "screens/title/SubFormDebugList.h"
#include "screens/title/SubFormEnding.h"
#include "screens/title/SubFormExit.h"
#include "screens/title/SubFormGameStart.h"
#include "screens/title/SubFormManual.h"
#include "screens/title/SubFormMapLoading.h"
#include "screens/title/SubFormOpen.h"
#include "screens/title/SubFormOpeningCeremony.h"
#include "screens/title/SubFormSave.h"
#include "screens/title/SubFormSaveSlot.h"
#include "screens/title/SubFormSetting.h"
#include "screens/title/SubFormSlotSelect.h"
#include "screens/title/SubFormTest.h"
#include "screens/title/SubFormTitle.h"
#include "ui/forms/FormEditorLayouts.h"

namespace merrow {
namespace {

using Maker = Ref<SubFormEx> (*)();

// Handed to the constructor of SubFormSlotSelect, which needs a number. Being negative, it cannot
// be mistaken for an index that counts from zero.
constexpr int kNoSlot = -1;
// Uses the value of Max as a count, which holds while Max stays the last enumerator and those
// before it run from 0 without gaps. The same constant sizes the table and bounds the lookup, so
// the two cannot drift apart.
constexpr int kScreenCount = static_cast<int>(SubFormEx::FORM_EDITOR::Max);

// Every layout is made with its constructor without arguments but these, which get a fixed value.
template <class Layout>
Ref<SubFormEx> MakeLayout() {
  // Returning the base reference gives all makers one signature, so that they fit in one array of
  // function pointers. A layout whose constructor requires arguments fails to compile here as soon
  // as the table names it, and then needs a specialization like those below.
  return New<Layout>();
}
// A specialization has to be declared before the table below uses it; otherwise the general
// template would already have been chosen for this layout, which C++ does not allow.
template <>
Ref<SubFormEx> MakeLayout<SubFormMsgBox>() {
  // The constructor wants a text, and an empty one is enough to make the layout.
  return New<SubFormMsgBox>(String(u""));
}
// Stands above the table for the same reason as the specialization for SubFormMsgBox.
template <>
Ref<SubFormEx> MakeLayout<SubFormSlotSelect>() {
  return New<SubFormSlotSelect>(kNoSlot);
}

// Turns one name of the list into one table entry: MsgBox becomes MakeLayout<SubFormMsgBox> and a
// comma. The names in the list therefore go without the SubForm prefix, and the class that results
// must be declared by one of the headers above. The comma after the last entry is allowed in a
// braced list.
#define MERROW_FORM_EDITOR_MAKER(name) MakeLayout<SubForm##name>,
// A layout's place in the list is the number by which it is found, so the list must keep the order
// of FORM_EDITOR: its third name is made for value 2. It must also have exactly as many names as
// there are values below Max. Too many do not compile, while too few would leave null pointers at
// the end. The table holds functions, so filling it makes no layout.
const std::array<Maker, kScreenCount> kLayoutMakers{MERROW_FORM_EDITOR_LAYOUTS(MERROW_FORM_EDITOR_MAKER)};
#undef MERROW_FORM_EDITOR_MAKER

}  // namespace

// Makes the layout that belongs to an enumerator by using its number as an index into the table.
// No layout is remembered here, so asking twice for the same one runs its maker twice.
Ref<SubFormEx> SubFormEx::MakeFormEditor(FORM_EDITOR formEditorId) {
  const int index = static_cast<int>(formEditorId);
  // An enumeration can hold numbers that have no enumerator, and std::array does not check its
  // index, so the range is tested first. Max is refused too, as it is the count and not a layout.
  // The caller gets null in these cases and has to be ready for it.
  if (index < 0 || index >= kScreenCount) return nullptr;
  return kLayoutMakers[index]();
}

}  // namespace merrow
