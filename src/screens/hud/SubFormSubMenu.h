#pragma once

#include "screens/hud/MenuEntry.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A titled window with a list of menu entries.
class SubFormSubMenu : public LayoutForm {
 protected:
  Layout Declare() override;

  String title_;
  List<MenuEntry> entries_;
  int selectedIndex_ = 0;
};

}  // namespace merrow
