/*
 * Lists the panels and bars used for editing the park, and builds samples of those that need
 * arguments from the data tables.
 */
#include "screens/build/EditingScreens.h"

#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "screens/build/SubFormBuildSelectSub.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormEditModeSub.h"

namespace merrow {
namespace {

// Offers the unlocked facilities that the build panel would offer too, but from the whole table
// instead of one tab, and opens at the first.
Ref<MyFormBase> SampleBuildSelect() {
  List<int> ids;
  for (const FacilityData& facility : Data::Facility) {
    if (facility.IsBuildSelect() && facility.IsUnlocked()) ids.Add(facility.id);
  }
  return New<SubFormBuildSelectSub>(ids.ToArray(), 0);
}

Ref<MyFormBase> SampleBuildingObj() {
  const auto isPaths = [](const ChipGroupData& group) { return group.category == ChipGroupCategory::Passage; };
  // The sample gives no cell, unlike the maker below, which takes one.
  return New<SubFormBuildingObjSub>(Require(Data::ChipGroup.FindFirst(isPaths)).id);
}

}  // namespace

const decltype(EditingScreen::BuildingObj) EditingScreen::BuildingObj{u"BuildingObj", NewScreen<SubFormBuildingObjSub>};

List<ScreenEntry> EditingScreens() {
  // Both bars are given this home, while the two panels keep the entry's default.
  constexpr auto kOverlay = ScreenEntry::Home::FrontOverlay;
  return {
      {.name = u"BuildSelect", .sample = SampleBuildSelect},
      ScreenWith(EditingScreen::BuildingObj, SampleBuildingObj),
      PlainScreen<SubFormBottomBarSub>(u"BottomBar", kOverlay),
      {.name = u"EditMode", .sample = [] { return New<SubFormEditModeSub>(EditMode::Course); }, .home = kOverlay},
  };
}

}  // namespace merrow
