/*
 * Lists the building screens by name, each with a way to make a sample of it, and defines the
 * maker through which other code opens the name editor with an argument.
 */
#include "screens/build/BuildScreens.h"

#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/ResearchData.h"
#include "screens/build/SubFormBuildAndResearchListSub.h"
#include "screens/build/SubFormBuildGuide.h"
#include "screens/build/SubFormBuildPopupSub.h"
#include "screens/build/SubFormBuildingSub.h"
#include "screens/build/SubFormBuriedTreasureSub.h"
#include "screens/build/SubFormConstructionBudgetSub.h"
#include "screens/build/SubFormConstructionSub.h"
#include "screens/build/SubFormInfraConfirmationSub.h"
#include "screens/build/SubFormInfraListSub.h"
#include "screens/build/SubFormNameEditSub.h"
#include "screens/build/SubFormSiteSub.h"

namespace merrow {

// The type is taken from the declaration, so a change of the maker's arguments is made in the
// header alone.
const decltype(BuildScreen::NameEdit) BuildScreen::NameEdit{u"NameEdit", NewScreen<SubFormNameEditSub>};

List<ScreenEntry> BuildScreens() {
  // Samples that need an argument take it from the first row of the research or area table. The
  // lambdas read the tables when a sample is made, not when this list is built, and by then each
  // of those tables must have a row.
  return {
      PlainScreen<SubFormBuildAndResearchListSub>(u"BuildAndResearchList"),
      {.name = u"BuildPopup", .sample = [] { return New<SubFormBuildPopupSub>(Data::Research.begin()->facilityId); }},
      PlainScreen<SubFormBuildingSub>(u"Building"),
      PlainScreen<SubFormConstructionSub>(u"Construction"),
      PlainScreen<SubFormConstructionBudgetSub>(u"ConstructionBudget"),
      PlainScreen<SubFormSiteSub>(u"Site"),
      PlainScreen<SubFormInfraListSub>(u"InfraList"),
      {.name = u"InfraConfirmation", .sample = [] { return New<SubFormInfraConfirmationSub>(Data::Area.begin()->id); }},
      ScreenWith(BuildScreen::NameEdit, [] { return BuildScreen::NameEdit(-1); }),
      PlainScreen<SubFormBuildGuide1Sub>(u"BuildGuide1"),
      PlainScreen<SubFormBuildGuide2Sub>(u"BuildGuide2"),
      PlainScreen<SubFormBuildGuide3Sub>(u"BuildGuide3"),
      PlainScreen<SubFormBuriedTreasureSub>(u"BuriedTreasure"),
  };
}

}  // namespace merrow
