#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

// The mascot draft and the mascots' cards.
List<ScreenEntry> MascotScreens();

// The mascots' screens that code opens with arguments.
struct MascotScreen {
  // The cards of contracted mascots, from the one at `index`.
  static const ScreenMaker<Ref<MyFormBase>(List<int> mascotIds, int index)> ContractedMascotInfo;
};

}  // namespace merrow
