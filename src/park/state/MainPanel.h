#pragma once

#include "framework/text/MainPanel.h"
#include "park/util/Define.h"

namespace merrow {

// The panel in which the player types a name; by default one as long as a park's.
class MainPanel : public panel::MainPanel {
 public:
  MainPanel() = default;
  // `maxLength` is in half-width units.
  MainPanel(const String& label, const String& defaultText, int maxLength = Define::MAX_PARK_NAME_LENGTH)
      : panel::MainPanel(label, defaultText, maxLength, kInputMode, nullptr) {}

 private:
  static constexpr int kInputMode = 2;  // Keeps the end mark, and does not trim.
};

}  // namespace merrow
