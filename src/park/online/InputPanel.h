#pragma once

#include "framework/text/MainPanel.h"
#include "park/util/Merrow.h"

namespace merrow {

// The text entry of the online screens.
class InputPanel : public panel::MainPanel {
 public:
  InputPanel() = default;
  InputPanel(const String& label, const String& defaultText, int maxLength, int inputMode, const String& itemName)
      : panel::MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
};

}  // namespace merrow
