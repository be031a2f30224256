/*
 * Keeps the screen names in a macro that applies another macro to each of them, so that one list
 * can produce different code wherever it is expanded. Here it is expanded once, into the
 * enumerators of an enum that SubFormEx declares and this header completes. Code that names an
 * enumerator therefore has to include this header, not SubFormEx.h alone.
 */
#pragma once

// The one list of the screens whose layouts the form editor made, in the editor's order, which numbers them: LAYOUT(name)
// stands for the layout class SubForm<name>. It makes both SubFormEx::FORM_EDITOR and the factory's makers.

#include <cstdint>

#include "ui/forms/SubFormEx.h"

// Position is the number: Aggregate is 0, AttractionBonusConfirmation 1, AttractionBonus 2. A name
// put in the middle moves all those after it up by one. Each name must be a valid identifier,
// appear once and differ from Max, or the enum does not compile. Every line but the last ends in a
// backslash; a line without one would end the macro early.
#define MERROW_FORM_EDITOR_LAYOUTS(LAYOUT) \
  LAYOUT(Aggregate) \
  LAYOUT(AttractionBonusConfirmation) \
  LAYOUT(AttractionBonus) \
  LAYOUT(AttractionDesign) \
  LAYOUT(AttractionInfo) \
  LAYOUT(AttractionSetting) \
  LAYOUT(BalanceReport) \
  LAYOUT(Boot) \
  LAYOUT(BottomBar) \
  LAYOUT(BuildAndResearchList) \
  LAYOUT(BuildGuide1) \
  LAYOUT(BuildGuide2) \
  LAYOUT(BuildGuide3) \
  LAYOUT(BuildingObj) \
  LAYOUT(Building) \
  LAYOUT(BuildPopup) \
  LAYOUT(BuildSelect) \
  LAYOUT(BuriedTreasure) \
  LAYOUT(CompanyInfo) \
  LAYOUT(ConstructionBudget) \
  LAYOUT(Construction) \
  LAYOUT(CustomerInfo) \
  LAYOUT(CustomerList) \
  LAYOUT(DayByDay) \
  LAYOUT(DebugEdit) \
  LAYOUT(DebugInfo) \
  LAYOUT(DebugList) \
  LAYOUT(DialogOK) \
  LAYOUT(DialogSave) \
  LAYOUT(Dialog) \
  LAYOUT(EditMode) \
  LAYOUT(Ending) \
  LAYOUT(EntranceFee) \
  LAYOUT(EventInfo) \
  LAYOUT(EventList) \
  LAYOUT(EventResult) \
  LAYOUT(Event) \
  LAYOUT(Exit) \
  LAYOUT(FacilityList) \
  LAYOUT(Fan) \
  LAYOUT(Further) \
  LAYOUT(Further_osusume) \
  LAYOUT(Further_skip) \
  LAYOUT(GameStart) \
  LAYOUT(GetEvent) \
  LAYOUT(GetPower) \
  LAYOUT(GetReward) \
  LAYOUT(GetShow) \
  LAYOUT(GetSubject) \
  LAYOUT(Get) \
  LAYOUT(GoodsList) \
  LAYOUT(HeadLine) \
  LAYOUT(HeatMapTransition) \
  LAYOUT(HeatMap) \
  LAYOUT(HighScore) \
  LAYOUT(InformationBar) \
  LAYOUT(InfraConfirmation) \
  LAYOUT(InfraList) \
  LAYOUT(ItemConfirmation) \
  LAYOUT(MailBox) \
  LAYOUT(Mail) \
  LAYOUT(Manual) \
  LAYOUT(MapLoading) \
  LAYOUT(MascotConfirmation) \
  LAYOUT(MascotHaggle) \
  LAYOUT(MascotInfo) \
  LAYOUT(MascotRaffle) \
  LAYOUT(MascotSelect) \
  LAYOUT(Menu) \
  LAYOUT(MsgBox) \
  LAYOUT(NameEdit) \
  LAYOUT(NewAttraction) \
  LAYOUT(NewCast) \
  LAYOUT(NewCustomer) \
  LAYOUT(NewGuest) \
  LAYOUT(NewReviewerPopup) \
  LAYOUT(NewsPopup) \
  LAYOUT(News) \
  LAYOUT(ObjInfo) \
  LAYOUT(OpeningCeremony) \
  LAYOUT(Open) \
  LAYOUT(ParadeElementInfo) \
  LAYOUT(ParadeSetting) \
  LAYOUT(PowerList) \
  LAYOUT(PresentBox) \
  LAYOUT(PromotionPopup) \
  LAYOUT(Purchase) \
  LAYOUT(RankingList) \
  LAYOUT(Ranking) \
  LAYOUT(RankUpEvent) \
  LAYOUT(RankUpInfo) \
  LAYOUT(RecommendConfirmation) \
  LAYOUT(RecruitConfirmation) \
  LAYOUT(ResearchConfirmation) \
  LAYOUT(ResearchEvent) \
  LAYOUT(ResearchList) \
  LAYOUT(ResearchResult) \
  LAYOUT(ReviewBar) \
  LAYOUT(ReviewConfirmation) \
  LAYOUT(ReviewerComplete) \
  LAYOUT(ReviewerInfo) \
  LAYOUT(SaveSlot) \
  LAYOUT(Save) \
  LAYOUT(SeasonEffect) \
  LAYOUT(Setting) \
  LAYOUT(Shop) \
  LAYOUT(ShowSetting) \
  LAYOUT(Site) \
  LAYOUT(SkyBg) \
  LAYOUT(SlotSelect) \
  LAYOUT(SNSPhotoPopup) \
  LAYOUT(SNSWish) \
  LAYOUT(SNS) \
  LAYOUT(StaffChange) \
  LAYOUT(StaffCreate) \
  LAYOUT(StaffEffect) \
  LAYOUT(StaffHouseList) \
  LAYOUT(StaffInfo) \
  LAYOUT(StaffList) \
  LAYOUT(StaffSelect) \
  LAYOUT(StatusBar) \
  LAYOUT(SubMenu) \
  LAYOUT(Talk) \
  LAYOUT(Test) \
  LAYOUT(TimeBar) \
  LAYOUT(Title) \
  LAYOUT(Toast) \
  LAYOUT(TodaysInfo) \
  LAYOUT(Transition) \
  LAYOUT(VipResult) \
  LAYOUT(VipSelect) \
  LAYOUT(VipStart) \
  LAYOUT(WishClear) \
  LAYOUT(WishInfo) \
  LAYOUT(ZoneInfo)

namespace merrow {

// Max counts the screens and names none. The numbers live only in the running program.
enum class SubFormEx::FORM_EDITOR : std::int32_t {
// Turns an entry into an enumerator with its comma, so LAYOUT(Boot) becomes "Boot,". The comma
// after the last entry is what lets Max follow. The macro is dropped again right after its use, so
// that it does not reach the files that include this one.
#define MERROW_FORM_EDITOR_MEMBER(name) name,
  // The macro's name is passed without parentheses, so it is expanded only once the list has put
  // it before each name. No enumerator is given a value, so they run from 0 without gaps and Max
  // equals the number of entries.
  MERROW_FORM_EDITOR_LAYOUTS(MERROW_FORM_EDITOR_MEMBER)
#undef MERROW_FORM_EDITOR_MEMBER
  Max
};

}  // namespace merrow
