#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/RectangleF.h"

namespace velmo {

// What a tool that reads the screen is told of each text, picture and filled rectangle drawn: the rectangle that it
// covers and the clip that cuts it, in device pixels. An outlined or shadowed text is told once for each copy.
struct DrawnBox {
  enum class Kind { Text, Picture, Fill };
  Kind kind = Kind::Text;
  String name;  // The text, or the picture's full name; empty for a fill.
  RectangleF box;
  std::optional<RectangleF> clip;  // None while clipping is off.
};

inline std::function<void(const DrawnBox&)> drawnBoxObserver;

// Tells the observer, if there is one, of a draw at a logical rectangle under the matrices in effect.
inline void TellDrawnBox(const Graphics& g, DrawnBox::Kind kind, const String& name, float x, float y, float width,
                         float height) {
  if (!drawnBoxObserver) return;
  const auto [left, top] = g.GetTransPoint(x, y);
  const auto [right, bottom] = g.GetTransPoint(x + width, y + height);
  DrawnBox drawn{
      kind, name, {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}};
  if (g.IsClipEnable()) {
    const auto [clipX, clipY, clipWidth, clipHeight] = g.GetClip();
    drawn.clip = RectangleF{static_cast<float>(clipX), static_cast<float>(clipY), static_cast<float>(clipX + clipWidth),
                            static_cast<float>(clipY + clipHeight)};
  }
  const auto observer = drawnBoxObserver;
  observer(drawn);
}

}  // namespace velmo
