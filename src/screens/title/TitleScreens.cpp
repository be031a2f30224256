/*
 * Builds the title group's entries for the screen registry, pairing each name with a way to make
 * that screen. An entry comes either from PlainScreen, which gets the type, the name and sometimes
 * a home, or from a sample lambda that calls New itself. The lambdas capture nothing and run only
 * when called, so building the list makes none of their screens.
 */
#include "screens/title/TitleScreens.h"

#include "screens/title/SaveSlotSub.h"
#include "screens/title/SettingSub.h"
#include "screens/title/SubFormBootSub.h"
#include "screens/title/SubFormDebugInfoSub.h"
#include "screens/title/SubFormDebugListSub.h"
#include "screens/title/SubFormEndingSub.h"
#include "screens/title/SubFormExitSub.h"
#include "screens/title/SubFormGameStartSub.h"
#include "screens/title/SubFormManualSub.h"
#include "screens/title/SubFormMapLoadingSub.h"
#include "screens/title/SubFormOpenSub.h"
#include "screens/title/SubFormOpeningCeremonySub.h"
#include "screens/title/SubFormSaveSlot.h"
#include "screens/title/SubFormSaveSub.h"
#include "screens/title/SubFormSettingSub.h"
#include "screens/title/SubFormSlotSelect.h"
#include "screens/title/SubFormTestSub.h"
#include "screens/title/SubFormTitleSub.h"

namespace merrow {

List<ScreenEntry> TitleScreens() {
  // Only the two opening screens pass this; the other entries leave their home at its default.
  constexpr auto kOverlay = ScreenEntry::Home::FrontOverlay;
  // Samples stand without a running game behind them: SlotSelect gets a plain 0, and MapLoading a
  // condition that is true at the first call. DebugInfo takes its mode from SubFormDebugEditSub's
  // constants.
  return {
      PlainScreen<SubFormBootSub>(u"Boot"),
      PlainScreen<SubFormTitleSub>(u"Title"),
      {.name = u"SaveSlotList", .sample = [] { return New<SaveSlotSub>(); }},
      PlainScreen<SubFormSaveSlotSub>(u"SaveSlot"),
      {.name = u"SlotSelect", .sample = [] { return New<SubFormSlotSelectSub>(0); }},
      {.name = u"GameStart", .sample = [] { return New<SubFormGameStartSub>(); }},
      {.name = u"MapLoading", .sample = [] { return New<SubFormMapLoadingSub>([] { return true; }); }},
      PlainScreen<SubFormOpeningCeremonySub>(u"OpeningCeremony", kOverlay),
      PlainScreen<SubFormOpenSub>(u"Open", kOverlay),
      PlainScreen<SubFormSaveSub>(u"Save"),
      PlainScreen<SubFormSettingSub>(u"Setting"),
      {.name = u"SettingList", .sample = [] { return New<SettingSub>(); }},
      PlainScreen<SubFormManualSub>(u"Manual"),
      PlainScreen<SubFormEndingSub>(u"Ending"),
      PlainScreen<SubFormExitSub>(u"Exit"),
      PlainScreen<SubFormDebugListSub>(u"DebugList"),
      {.name = u"DebugEdit",
       .sample = [] { return New<SubFormDebugEditSub>(SubFormDebugEditSub::MODE_FACILITY_EDIT); }},
      {.name = u"DebugInfo",
       .sample = [] { return New<SubFormDebugInfoSub>(SubFormDebugEditSub::MODE_RESEARCH_EDIT, 0); }},
      PlainScreen<SubFormTestSub>(u"Test"),
  };
}

}  // namespace merrow
