/*
 * Draws nested one-pixel outlines, filled boxes and vertical colour gradients. Boxes and bare
 * outlines share DrawOutlines, which hands back the area left inside; gradients are built from
 * solid bands by FillBands and finished by FillGradationRectV. The drawing colour of the Graphics
 * is left changed.
 */
#include "park/util/Shape.h"

#include "framework/graphics/Graphics.h"

namespace merrow {

namespace {

// Answers the area inside them.
RectF DrawOutlines(Graphics& g, RectF area, std::span<const int> colors) {
  // The colours run from the outside in. Two colours on a 10 by 10 area leave 6 by 6, so a side
  // must be longer than twice the number of colours for an inside to remain.
  for (const int color : colors) {
    g.SetColor(color);
    g.DrawRect2(area.X, area.Y, area.Width, area.Height);
    area = RectF(area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2);
  }
  return area;
}

}  // namespace

// The last colour is the filling and those before it are outlines, so a single colour fills the
// whole box. A filling with alpha 0 is skipped, leaving what lies beneath visible.
void Shape::DrawBox(Graphics& g, float x, float y, float w, float h, const Array<int>& colors) {
  const int last = colors.Length() - 1;
  if (last < 0) return;
  const RectF inside = DrawOutlines(g, RectF(x, y, w, h), colors.Span(0, last));
  if (Graphics::GetColorElements(colors[last]).A == 0) return;
  g.SetColor(colors[last]);
  g.FillRect(inside.X, inside.Y, inside.Width, inside.Height);
}

void Shape::DrawBox(Graphics& g, const Rect& rect, const Array<int>& colors) {
  DrawBox(g, rect.X, rect.Y, rect.Width, rect.Height, colors);
}

// Here the last colour is an outline too, and nothing is filled.
void Shape::DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int>& colors) {
  DrawOutlines(g, RectF(x, y, w, h), colors.Span());
}

int Shape::FillBands(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step) {
  // A step of 0 would never advance the loop.
  step = std::max(step, 1);
  const Graphics::ARGB start = Graphics::GetColorElements(startColor);
  const Graphics::ARGB end = Graphics::GetColorElements(endColor);
  int top = 0;
  // The loop stops short so that the caller can close the gradient with the pure end colour. With
  // h 10 and step 4, bands start at 0 and 4, blended at 0 and 40 percent, and 8 is returned,
  // leaving 2 rows. If h is no more than the step, no band is drawn, so the division by h isn't
  // reached with 0.
  for (; top < h - step; top += step) {
    const auto blend = [percent = top * 100 / h](int from, int to) { return from + percent * (to - from) / 100; };
    g.SetColor(blend(start.R, end.R), blend(start.G, end.G), blend(start.B, end.B));
    g.FillRect(x, y + top, w, step);
  }
  return top;
}

void Shape::FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step) {
  if (w <= 0 || h <= 0) return;
  const int filled = FillBands(g, x, y, w, h, startColor, endColor, step);
  g.SetColor(endColor | Graphics::BLACK);
  // Takes up whatever height the bands left, which is the whole rectangle when they drew none.
  g.FillRect(x, y + filled, w, h - filled);
}

}  // namespace merrow
