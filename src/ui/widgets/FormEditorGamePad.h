#pragma once

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}  // namespace velmo

namespace merrow {

// The pad buttons that a screen draws itself. Their regions go to the pad surface, which acts on them.
class FormEditorGamePad {
 public:
  // Also the ids of the regions. Only those up to WEB mean the same to the pad surface's own handler.
  enum class ID {
    SOFT1,
    SOFT2,
    SOFT3,
    SOFT4,
    SOFTM,
    WEB,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    SELECT,
    DEBUG,
    SKIP,
    DIALOG,
    HITTEST,
    SLOW,
    OPTION,
    LAYOUT,
    PAUSE,
    CAPTCHA,
    HIDE,
    PAD_ON,
    PAD_OFF,
    INFO,
    PROFILE,
    MAX,
  };

  // Draws a button, unless `g` is null, and registers it. The value is the key that it presses.
  static void AddTouch(Graphics* g, float x, float y, ID id, int value = 0, bool enable = true);
  // In the middle of the view's bottom edge, at the pad's scale.
  static void DrawThirdSoftKey(Graphics& g, const String& label);
};

}  // namespace merrow
