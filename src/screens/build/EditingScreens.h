#pragma once

#include "framework/data/Location.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The panels and bars with which the park is changed.
List<ScreenEntry> EditingScreens();

// The editing screens that code opens with arguments.
struct EditingScreen {
  // The objects of a group, to be placed at `cell`.
  static const ScreenMaker<Ref<MyFormBase>(int chipGroupId, Location cell)> BuildingObj;
};

}  // namespace merrow
