#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/graphics/Argb.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/RectangleF.h"

namespace velmo {

// What a tool that reads the screen is told of each text, picture and filled rectangle drawn: the rectangle that it
// covers and the clip that cuts it, in device pixels. An outlined or shadowed text is told once for each copy. A window
// that is drawn of many pieces is also told as a whole frame, before its pieces, so that a tool can measure it.
struct DrawnBox {
  enum class Kind { Text, Picture, Fill, Frame };
  Kind kind = Kind::Text;
  String name;  // The text, or the picture's full name; empty for a fill.
  RectangleF box;
  std::optional<RectangleF> clip;  // None while clipping is off.
  // For a picture, the image and the rectangle of its pixels that lands on `box`: `source.left` lands on `box.left`,
  // so a side that the matrices mirror has its ends swapped.
  Ref<const Image> image;
  RectangleF source;
  // How much of what lies under shows through, from 0 to 255, by the blending in effect and, for a text, by its
  // colour's alpha; a picture's clear pixels let it show besides.
  int showsUnder = 0;
};

inline std::function<void(const DrawnBox&)> drawnBoxObserver;

namespace detail {

inline constexpr int kOpaqueAlpha = 255;

inline DrawnBox PlaceDrawnBox(const Graphics& g, DrawnBox::Kind kind, const String& name, float x, float y, float width,
                              float height) {
  const auto [left, top] = g.GetTransPoint(x, y);
  const auto [right, bottom] = g.GetTransPoint(x + width, y + height);
  DrawnBox drawn{
      kind, name, {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}};
  // Replacing ignores the ratio of what lies under.
  drawn.showsUnder = g.GetRenderModeOperator() == Graphics::OP_ADD ? g.GetRenderModeDstRatio() : 0;
  if (kind == DrawnBox::Kind::Text) {
    drawn.showsUnder = std::max(drawn.showsUnder, kOpaqueAlpha - AlphaOf(g.GetColor()));
  }
  if (g.IsClipEnable()) {
    const auto [clipX, clipY, clipWidth, clipHeight] = g.GetClip();
    drawn.clip = RectangleF{static_cast<float>(clipX), static_cast<float>(clipY), static_cast<float>(clipX + clipWidth),
                            static_cast<float>(clipY + clipHeight)};
  }
  return drawn;
}

inline void Tell(const DrawnBox& drawn) {
  const auto observer = drawnBoxObserver;
  observer(drawn);
}

}  // namespace detail

// Tells the observer, if there is one, of a draw at a logical rectangle under the matrices in effect.
inline void TellDrawnBox(const Graphics& g, DrawnBox::Kind kind, const String& name, float x, float y, float width,
                         float height) {
  if (!drawnBoxObserver) return;
  detail::Tell(detail::PlaceDrawnBox(g, kind, name, x, y, width, height));
}

// Tells the observer, if there is one, of a window's frame at a logical rectangle.
inline void TellDrawnFrame(const Graphics& g, float x, float y, float width, float height) {
  TellDrawnBox(g, DrawnBox::Kind::Frame, String(), x, y, width, height);
}

// Tells the observer, if there is one, of a picture whose pixels at `source` were drawn at a logical rectangle.
inline void TellDrawnPicture(const Graphics& g, const Image& image, RectangleF source, float x, float y, float width,
                             float height) {
  if (!drawnBoxObserver) return;
  DrawnBox drawn = detail::PlaceDrawnBox(g, DrawnBox::Kind::Picture, image.GetFullName(), x, y, width, height);
  const auto [left, top] = g.GetTransPoint(x, y);
  const auto [right, bottom] = g.GetTransPoint(x + width, y + height);
  if (left > right) std::swap(source.left, source.right);
  if (top > bottom) std::swap(source.top, source.bottom);
  drawn.image = &image;
  drawn.source = source;
  detail::Tell(drawn);
}

}  // namespace velmo
