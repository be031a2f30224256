#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window with the three things that can be done with a slot. Its buttons only flash.
class SubFormSlotSelect : public LayoutForm {
 public:
  explicit SubFormSlotSelect(int slotNum) : slotNum_(slotNum) {}

  int SlotNum() const { return slotNum_; }

 protected:
  Layout Declare() override;

  int slotNum_;
};

class SubFormSlotSelectSub : public SubFormSlotSelect {
 public:
  using SubFormSlotSelect::SubFormSlotSelect;
};

}  // namespace merrow
