#pragma once

#include "ui/widgets/SettingBase.h"

namespace merrow {

// The settings window with this game's eight items, all in view.
class SettingEx : public SettingBase {
 public:
  SettingEx();
};

}  // namespace merrow
