#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Starts the calendar's events as the clock reaches their hours, also those that a night skip passes.
class AnnualEventSystem : public SystemBase {
 public:
  void OnCreate() override { AddEvent(&AnnualEventSystem::OnHourChanged); }

 private:
  void OnHourChanged(const HourChangedEvent& ev);
};

}  // namespace merrow
