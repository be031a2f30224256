#pragma once

#include "ui/widgets/SaveSlotBase.h"

namespace merrow {

// The save-slot window in this game's colours and measures, with one tall slot on a page.
class SaveSlotEx : public SaveSlotBase {
 protected:
  SaveSlotEx();
};

}  // namespace merrow
