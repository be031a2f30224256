#pragma once

#include "framework/graphics/RectangleF.h"
#include "framework/graphics/Seb.h"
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

// Where the first picture of a sheet's frame lies when an element draws it, unscaled, at this place.
inline RectangleF DrawnPicture(const editor::Rect& at, velmo::Seb& sheet, int frame) {
  const velmo::Sprite picture = sheet.GetSprite(frame, 0);
  const float left = static_cast<float>(at.x + picture.X()), top = static_cast<float>(at.y + picture.Y());
  return {left, top, left + static_cast<float>(picture.W()), top + static_cast<float>(picture.H())};
}

}  // namespace merrow
