#pragma once

#include "ui/widgets/SettingEx.h"

namespace merrow {

// The settings that the main menu opens, all in one window.
class SettingSub : public SettingEx {
 public:
  SettingSub();

  void OnChangedValue(ITEM_ID itemId, int value) override;
};

}  // namespace merrow
