#pragma once

#include "screens/title/SubFormManual.h"

namespace merrow {

// How to play: a page for each row of the manual table.
class SubFormManualSub : public SubFormManual {
 public:
  bool Init() override;
  void UpdatePage() override;
  int GetMouseWheelOrientation() const override { return kWheelHorizontal; }
};

}  // namespace merrow
