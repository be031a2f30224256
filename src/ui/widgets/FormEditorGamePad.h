#pragma once

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}  // namespace velmo

namespace merrow {

// The pad buttons that a screen draws itself.
class FormEditorGamePad {
 public:
  // In the middle of the view's bottom edge, at the pad's scale.
  static void DrawThirdSoftKey(Graphics& g, const String& label);
};

}  // namespace merrow
