#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The company's figures and the day's end.
List<ScreenEntry> CompanyScreens();

// The company's screens that code opens with arguments.
struct CompanyScreen {
  // With `ending`, the tally at the game's end; the menu opens the records without it.
  static const ScreenMaker<Ref<MyFormBase>(bool ending)> HighScore;
};

}  // namespace merrow
