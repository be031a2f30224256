#pragma once

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The marks of the developers' overlays.
struct DebugCell {
  // Lays a see-through diamond on a cell. False, drawing nothing, when the camera does not see it.
  static bool Fill(Graphics& g, const Location& cell, int color);
  // Centred on a position of the park.
  static void Label(Graphics& g, const String& text, const PointF& position, int fontSize, int color);
};

}  // namespace merrow
