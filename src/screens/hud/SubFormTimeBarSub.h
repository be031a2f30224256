#pragma once

#include "screens/hud/SubFormTimeBar.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// Draws the hands of the park's clock.
class SubFormTimeBarSub : public SubFormTimeBar, public IHostDrawnUIForm {
 public:
  void Draw(Graphics& g) override;
};

}  // namespace merrow
