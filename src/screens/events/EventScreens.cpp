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

namespace {

// The menu opens it to browse, and the calendar with one of its entries.
ScreenEntry EventListScreen() {
  ScreenEntry entry = PlainScreen<SubFormEventListSub>(u"EventList");
  entry.makeWith = ScreenWith<SubFormEventListSub, int>(entry.name, nullptr).makeWith;
  return entry;
}

}  // namespace

List<ScreenEntry> EventScreens() {
  return {
      {.name = u"Event",
       .sample = [] { return New<SubFormEventSub>(EventMessageData::ID_GET_POINT, u"<pic=point1>\t10", nullptr); }},
      EventListScreen(),
      {.name = u"EventInfo",
       .sample = [] { return New<SubFormEventInfoSub>(0, SubFormEventListSub::Mode::Executable); }},
      ScreenWith<SubFormEventResultSub, int, bool>(u"EventResult", [] { return New<SubFormEventResultSub>(0, true); }),
      PlainScreen<SubFormShowSettingSub>(u"ShowSetting"),
      PlainScreen<SubFormParadeSettingSub>(u"ParadeSetting"),
      {.name = u"ParadeElementInfo", .sample = [] { return New<SubFormParadeElementInfoSub>(0); }},
  };
}

}  // namespace merrow
