/*
 * Fills in the base class's settings on construction, before Init adds the plus values to the
 * window's size.
 */
#include "ui/widgets/SaveSlotEx.h"

namespace merrow {

SaveSlotEx::SaveSlotEx() {
  IsShowAutoSlot = false;
  FontColorContent = kWhite;
  MoneyUnitName = u"円";
  IsUseOtherUnitTextFormat = true;
  IsHideMoneyByZeroValue = true;

  MenuButtonWidth = 80;
  MenuButtonHeight = 30;
  PlusWindowWidth = -1;
  // The height comes to 164 - 71 + 2 + 4 + 2 * 20 = 139.
  PlusWindowHeight = -71;
  PlusHeaderHeight = 2;
  PlusSlotHeight = 20;
  PlusFooterHeight = 4;
  PlusButtonBetweenX = 12;
  PlusPageButtonY = -1;
  PlusSubMenuY = 11;
  PlusContentTextX = -13;
  MarginTouchPageButton = {50, 60, 50, 10};
}

}  // namespace merrow
