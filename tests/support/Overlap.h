#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/RectangleF.h"
#include "framework/graphics/Seb.h"
#include "ui/widgets/EditorRect.h"

namespace merrow {

// Whether two rectangles share any area; rectangles that only touch along an edge do not.
inline bool Overlap(const RectangleF& a, const RectangleF& b) { return a.Meets(b); }

// How many pixels of space lie between two rectangles, across or down, whichever is more; negative where they share
// area, and 0 where they touch along an edge.
inline float Apart(const RectangleF& a, const RectangleF& b) {
  return std::max(std::max(a.left - b.right, b.left - a.right), std::max(a.top - b.bottom, b.top - a.bottom));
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

// Where the pixels of a drawn picture that are not clear landed, in the pixels of its drawn box; none when all are
// clear. A picture's frame is often much larger than what it shows.
inline std::optional<RectangleF> ShownBox(const velmo::DrawnBox& drawn) {
  if (drawn.kind != velmo::DrawnBox::Kind::Picture || !drawn.image) return std::nullopt;
  // What was drawn into an offscreen target has no pixels to read here.
  const velmo::Texture* texture = drawn.image->GetImage();
  if (!texture || texture->IsRenderTarget()) return std::nullopt;
  const RectangleF& from = drawn.source;
  const float perX = (drawn.box.right - drawn.box.left) / (from.right - from.left);
  const float perY = (drawn.box.bottom - drawn.box.top) / (from.bottom - from.top);
  const int left = static_cast<int>(std::floor(std::min(from.left, from.right)));
  const int right = static_cast<int>(std::ceil(std::max(from.left, from.right)));
  const int top = static_cast<int>(std::floor(std::min(from.top, from.bottom)));
  const int bottom = static_cast<int>(std::ceil(std::max(from.top, from.bottom)));
  std::optional<RectangleF> shown;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (static_cast<unsigned>(drawn.image->GetARGBPixel(x, y)) >> 24 == 0) continue;
      // A mirrored side has its ends swapped, so each pixel lands between the places of its two edges.
      const float x0 = drawn.box.left + (static_cast<float>(x) - from.left) * perX, x1 = x0 + perX;
      const float y0 = drawn.box.top + (static_cast<float>(y) - from.top) * perY, y1 = y0 + perY;
      const RectangleF pixel{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
      shown = shown ? RectangleF{std::min(shown->left, pixel.left), std::min(shown->top, pixel.top),
                                 std::max(shown->right, pixel.right), std::max(shown->bottom, pixel.bottom)}
                    : pixel;
    }
  }
  return shown;
}

// How far a label begins past the nearest of the pictures on its line that end before it does; infinite with none.
inline float GapBeforeLabel(const RectangleF& label, const std::vector<RectangleF>& pictures) {
  float gap = std::numeric_limits<float>::infinity();
  for (const RectangleF& picture : pictures) {
    const bool beside = picture.top < label.bottom && label.top < picture.bottom && picture.right < label.right;
    if (beside) gap = std::min(gap, label.left - picture.right);
  }
  return gap;
}

// How far the nearest of the pictures on a label's line that begin after it does stands past the label's end; infinite
// with none.
inline float GapAfterLabel(const RectangleF& label, const std::vector<RectangleF>& pictures) {
  float gap = std::numeric_limits<float>::infinity();
  for (const RectangleF& picture : pictures) {
    const bool beside = picture.top < label.bottom && label.top < picture.bottom && picture.left > label.left;
    if (beside) gap = std::min(gap, picture.left - label.right);
  }
  return gap;
}

}  // namespace merrow
