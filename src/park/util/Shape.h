#pragma once

#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// Framed boxes and gradients. Each outline is one pixel wide, the outermost first.
struct Shape {
  // Outlines, and the last colour inside them unless it is clear.
  static void DrawBox(Graphics& g, float x, float y, float w, float h, const Array<int>& colors);
  static void DrawBox(Graphics& g, const Rect& rect, const Array<int>& colors);
  // Outlines only.
  static void DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int>& colors);

  // In opaque bands of `step` rows. The rows left over take the end colour.
  static void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step);
  // Only the bands, which stop short of the bottom. Answers how many rows they cover, and keeps the last one's colour.
  static int FillBands(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step);
};

}  // namespace merrow
