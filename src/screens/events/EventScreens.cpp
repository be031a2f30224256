/*
 * Registers the event screens by name and defines the two entries that other code can open through
 * EventScreen. The list pairs names with ways to make a sample of each screen.
 */
#include "screens/events/EventScreens.h"

#include "park/tables/EventMessageData.h"
#include "screens/events/SubFormEventInfoSub.h"
#include "screens/events/SubFormEventListSub.h"
#include "screens/events/SubFormEventResultSub.h"
#include "screens/events/SubFormEventSub.h"
#include "screens/events/SubFormParadeElementInfoSub.h"
#include "screens/events/SubFormParadeSettingSub.h"
#include "screens/events/SubFormShowSettingSub.h"

namespace merrow {

// EventScreens reads the names of these objects, so a call from a static initialiser elsewhere
// could come before they are set up.
const decltype(EventScreen::EventList) EventScreen::EventList{u"EventList", NewScreen<SubFormEventListSub>};
const decltype(EventScreen::EventResult) EventScreen::EventResult{u"EventResult", NewScreen<SubFormEventResultSub>};

// The samples are lambdas, so building the list makes no screen. Forms whose constructors need
// arguments get fixed ones here, and a changed constructor must be followed up in its lambda.
List<ScreenEntry> EventScreens() {
  return {
      {.name = u"Event",
       .sample = [] { return New<SubFormEventSub>(EventMessageData::ID_GET_POINT, u"<pic=point1>\t10", nullptr); }},
      PlainScreen<SubFormEventListSub>(EventScreen::EventList.name),
      {.name = u"EventInfo",
       .sample = [] { return New<SubFormEventInfoSub>(0, SubFormEventListSub::Mode::Executable); }},
      ScreenWith(EventScreen::EventResult, [] { return EventScreen::EventResult(0, true); }),
      PlainScreen<SubFormShowSettingSub>(u"ShowSetting"),
      PlainScreen<SubFormParadeSettingSub>(u"ParadeSetting"),
      {.name = u"ParadeElementInfo", .sample = [] { return New<SubFormParadeElementInfoSub>(0); }},
  };
}

}  // namespace merrow
