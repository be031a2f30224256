#pragma once

#include "framework/graphics/Color.h"
#include "platform/Fonts.h"

namespace velmo {

// How a label looks.
struct GuiStyle {
  enum class Alignment { UpperLeft, MiddleLeft };

  const Typeface* font = nullptr;  // Null draws with the fallback typeface.
  int fontSize = 0;                // Device pixels.
  FontStyle fontStyle = FontStyle::Normal;
  Alignment alignment = Alignment::UpperLeft;
  Color textColor{0, 0, 0, 1};
};

}  // namespace velmo
