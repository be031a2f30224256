#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> BuildScreens();

// The building screens that code opens with arguments.
struct BuildScreen {
  // -1 for the park's own name.
  static const ScreenMaker<Ref<MyFormBase>(int facilityId)> NameEdit;
};

}  // namespace merrow
