/*
 * Registers the staff screens in two ways. The StaffScreen constants tie a name to a form so that
 * other code can open it with arguments, and StaffScreens lists the entries, with samples that
 * build each screen from stand-alone arguments. The samples are lambdas, so the park and the
 * tables are read when a sample is made, not when the list is built.
 */
#include "screens/staff/StaffScreens.h"

#include "park/rules/Staffing.h"
#include "park/tables/Data.h"
#include "park/tables/StaffData.h"
#include "park/world/Entity.h"
#include "screens/staff/RecruitForm.h"
#include "screens/staff/SubFormNewCastSub.h"
#include "screens/staff/SubFormRecruitConfirmationSub.h"
#include "screens/staff/SubFormStaffChangeSub.h"
#include "screens/staff/SubFormStaffEffectSub.h"
#include "screens/staff/SubFormStaffHouseListSub.h"
#include "screens/staff/SubFormStaffInfoSub.h"
#include "screens/staff/SubFormStaffListSub.h"
#include "screens/staff/SubFormStaffSelectSub.h"

namespace merrow {

namespace {

// Null in a park without one.
Ref<Entity> SampleHouse() {
  // The first house in the list serves every sample that needs one, so a screen opened this way
  // must cope with null when the park has none.
  const List<Ref<Entity>> houses = ListStaffHouses();
  return houses.IsEmpty() ? nullptr : houses[0];
}

List<int> AllStaffIds() {
  List<int> ids;
  for (const StaffData& staff : Data::Staff) ids.Add(staff.id);
  return ids;
}

// Kept apart from the list below because getMenuState has to be set on the finished entry. The
// sample passes -1, which selects no house at first.
ScreenEntry StaffHouseListScreen() {
  ScreenEntry entry = ScreenWith(StaffScreen::StaffHouseList,
                                 [] { return StaffScreen::StaffHouseList(-1, /*resume=*/true); });
  entry.getMenuState = SubFormStaffHouseListSub::GetMenuState;
  return entry;
}

}  // namespace

// StaffScreens takes the names of these screens from here, so that opening by code and the
// registry agree on them.
const decltype(StaffScreen::StaffList) StaffScreen::StaffList{u"StaffList", NewScreen<SubFormStaffListSub>};
const decltype(StaffScreen::StaffHouseList) StaffScreen::StaffHouseList{u"StaffHouseList",
                                                                        NewScreen<SubFormStaffHouseListSub>};
const decltype(StaffScreen::StaffEffect) StaffScreen::StaffEffect{u"StaffEffect", NewScreen<SubFormStaffEffectSub>};
// The namespace is needed: after StaffScreen:: the plain name would find this member instead of
// the form's class.
const decltype(StaffScreen::RecruitForm) StaffScreen::RecruitForm{u"RecruitForm", NewScreen<merrow::RecruitForm>};
const decltype(StaffScreen::NewCast) StaffScreen::NewCast{u"NewCast", NewScreen<SubFormNewCastSub>};

List<ScreenEntry> StaffScreens() {
  using Screen = StaffScreen;
  return {
      PlainScreen<SubFormStaffListSub>(Screen::StaffList.name),
      StaffHouseListScreen(),
      {.name = u"StaffInfo", .sample = [] { return New<SubFormStaffInfoSub>(0); }},
      {.name = u"StaffSelect", .sample = [] { return New<SubFormStaffSelectSub>(AllStaffIds(), SampleHouse()); }},
      {.name = u"StaffChange",
       .sample =
           [] {
             // Two plain numbers take the place of the two houses, so this sample asks nothing of
             // the park.
             return New<SubFormStaffChangeSub>(std::array{0, 1});
           }},
      ScreenWith(Screen::StaffEffect, [] { return Screen::StaffEffect(SampleHouse(), 0); },
                 ScreenEntry::Home::FrontOverlay),
      ScreenWith(Screen::RecruitForm, [] { return Screen::RecruitForm(SampleHouse()); }),
      PlainScreen<SubFormRecruitConfirmationSub>(u"RecruitConfirmation"),
      ScreenWith(Screen::NewCast, [] { return Screen::NewCast(Data::Staff[0].charaId); }),
  };
}

}  // namespace merrow
