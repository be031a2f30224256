#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A ticket with the old and the new entrance fee.
class SubFormEntranceFee : public LayoutForm {
 public:
  // What the ticket covers of a screen of that size, across its middle under the top.
  Rect CoveredArea(const Size& screen) const;

 protected:
  Layout Declare() override;

  String oldFee_ = u"", newFee_ = u"";
  int portraitY_ = 44;  // Under the top bar of a portrait screen.
};

}  // namespace merrow
