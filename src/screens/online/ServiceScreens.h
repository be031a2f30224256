#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The system forms of the maker's services: install bonus, news, text entry, the line-up, matching and rankings.
List<ScreenEntry> ServiceScreens();

// The services' forms that code opens with arguments.
struct ServiceScreen {
  // One of InstallForm's TYPE_ numbers.
  static const ScreenMaker<Ref<MyFormBase>(int type)> InstallForm;
};

}  // namespace merrow
