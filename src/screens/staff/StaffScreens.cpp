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
  const List<Ref<Entity>> houses = ListStaffHouses();
  return houses.IsEmpty() ? nullptr : houses[0];
}

List<int> AllStaffIds() {
  List<int> ids;
  for (const StaffData& staff : Data::Staff) ids.Add(staff.id);
  return ids;
}

ScreenEntry StaffListScreen() {
  ScreenEntry entry = PlainScreen<SubFormStaffListSub>(u"StaffList");
  entry.makeWith = ScreenWith<SubFormStaffListSub, int>(entry.name, nullptr).makeWith;
  return entry;
}

ScreenEntry StaffHouseListScreen() {
  ScreenEntry entry = ScreenWith<SubFormStaffHouseListSub, int, bool>(
      u"StaffHouseList", [] { return New<SubFormStaffHouseListSub>(-1, /*resume=*/true); });
  entry.getMenuState = SubFormStaffHouseListSub::GetMenuState;
  return entry;
}

}  // namespace

List<ScreenEntry> StaffScreens() {
  return {
      StaffListScreen(),
      StaffHouseListScreen(),
      {.name = u"StaffInfo", .sample = [] { return New<SubFormStaffInfoSub>(0); }},
      {.name = u"StaffSelect", .sample = [] { return New<SubFormStaffSelectSub>(AllStaffIds(), SampleHouse()); }},
      {.name = u"StaffChange",
       .sample =
           [] {
             return New<SubFormStaffChangeSub>(std::array{0, 1});
           }},
      ScreenWith<SubFormStaffEffectSub, Ref<Entity>, int>(
          u"StaffEffect", [] { return New<SubFormStaffEffectSub>(SampleHouse(), 0); }, ScreenEntry::Home::FrontOverlay),
      ScreenWith<RecruitForm, Ref<Entity>>(u"RecruitForm", [] { return New<RecruitForm>(SampleHouse()); }),
      PlainScreen<SubFormRecruitConfirmationSub>(u"RecruitConfirmation"),
      ScreenWith<SubFormNewCastSub, int>(u"NewCast", [] { return New<SubFormNewCastSub>(Data::Staff[0].charaId); }),
  };
}

}  // namespace merrow
