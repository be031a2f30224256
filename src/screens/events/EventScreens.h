#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// Events, parades and shows.
List<ScreenEntry> EventScreens();

// The events' screens that code opens with arguments.
struct EventScreen {
  // The calendar's offer of one annual event's season events; the menu opens the list without one.
  static const ScreenMaker<Ref<MyFormBase>(int annualEventId)> EventList;
  static const ScreenMaker<Ref<MyFormBase>(int seasonEventId, bool test)> EventResult;
};

}  // namespace merrow
