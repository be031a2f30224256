#pragma once

#include "framework/graphics/RectangleF.h"
#include "ui/widgets/EditorRect.h"

namespace merrow {

// Whether two rectangles share any area; rectangles that only touch along an edge do not.
inline bool Overlap(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A layout's rectangle by its edges.
inline RectangleF Edges(const editor::Rect& r) {
  return {static_cast<float>(r.GetX()), static_cast<float>(r.GetY()), static_cast<float>(r.GetX() + r.GetWidth()),
          static_cast<float>(r.GetY() + r.GetHeight())};
}

}  // namespace merrow
