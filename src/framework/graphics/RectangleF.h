#pragma once

#include "framework/graphics/Rectangle.h"

namespace velmo {

// A rectangle by its edges.
struct RectangleF {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  void Set(float newLeft, float newTop, float newRight, float newBottom) {
    *this = {newLeft, newTop, newRight, newBottom};
  }
  void Set(const RectangleF& other) { *this = other; }
  void Set(const Rectangle& other) { *this = From(other); }
  static RectangleF From(const Rectangle& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
  }
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  RectF ToRect() const { return RectF(left, top, Width(), Height()); }
  // Whether the two share any area; rectangles that only touch along an edge do not.
  bool Meets(const RectangleF& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool operator==(const RectangleF&) const = default;
};

}  // namespace velmo
