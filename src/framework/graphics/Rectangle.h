/*
 * Stores integer edges and derives sizes from them: left 2 and right 5 give width 3. The edges are
 * not put in order, so swapped ones give a negative size.
 */
#pragma once

#include "framework/data/Rect.h"

namespace velmo {

// A rectangle by its edges, in whole pixels.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  void Set(int newLeft, int newTop, int newRight, int newBottom) { *this = {newLeft, newTop, newRight, newBottom}; }
  void Set(const Rectangle& other) { *this = other; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  RectF ToRect() const { return Rect(left, top, Width(), Height()); }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace velmo
