/*
 * Draws nine-slice pictures, ringed or rounded boxes and gradients straight onto the Graphics
 * passed in, and keeps no state between calls. A nine-slice cuts each axis into three with Cut and
 * draws the crossings. Boxes read their colour list from the end: the last fills, and what stands
 * before it makes the rings or the outline. Both gradients share FillBands and differ in the
 * rectangle that their lambda fills. The colour set on the Graphics is not put back afterwards.
 */
#include "ui/widgets/EditorShape.h"

#include <numbers>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/MyMath.h"

namespace merrow::editor {
namespace {

constexpr int kLeastFillAlpha = 3;
constexpr int kCornerVertices = 4;

// One of the three columns or rows of a nine-slice.
struct Slice {
  float at, size;
  int source, sourceSize;
};

// The two ends keep their size where the box holds them both. In a smaller box they share it in proportion, each
// showing the picture's outer pixels at full size, so that the far end never covers the near one's edge.
std::array<Slice, 3> Cut(float at, float size, int source, int sourceSize, int first, int last, int overhang) {
  // With no chip sizes given, a source of 20 pixels gets ends of 20 / 3 = 6 and a middle of 8. In
  // a box of 50 that middle stretches to 38.
  if (first == -1) first = sourceSize / 3;
  if (last == -1) last = sourceSize / 3;
  const int whole = ToInt(size);
  if (first + last > whole && first + last > 0) {
    // Ends of 6 and 6 in a box of 8 become 8 * 6 / 12 = 4 and 8 - 4 = 4, with nothing left for the
    // middle. Taking the second as the remainder loses no pixel to rounding.
    first = std::max(whole, 0) * first / (first + last);
    last = std::max(whole - first, 0);
  }
  return {{{at, static_cast<float>(first), source, first},
           {at + first, size - first - last, source + first, sourceSize - first - last},
           {at + size - last, static_cast<float>(last + overhang), source + sourceSize - last, last + overhang}}};
}

template <class FillBand>
void FillBands(Graphics& g, int length, int startColor, int endColor, int step, FillBand fill) {
  // A step of 0 would never advance the loop.
  step = std::max(step, 1);
  int at = 0;
  // Stops while a band of at most one step remains, so that the end colour is reached exactly. A
  // length of 10 in steps of 4 gives bands at 0 (0 %), 4 (40 %) and 8 (the end colour, 2 pixels).
  // A length within one step shows the end colour alone.
  for (; at < length - step; at += step) {
    const int percent = at * 100 / length;
    const auto mix = [&](int (*channel)(int)) {
      return channel(startColor) + percent * (channel(endColor) - channel(startColor)) / 100;
    };
    g.SetColor(mix(RedOf), mix(GreenOf), mix(BlueOf));
    fill(at, step);
  }
  g.SetColor(WithAlpha(endColor, kOpaque));
  fill(at, length - at);
}

}  // namespace

void Shape::DrawNineSlice(Graphics& g, Borrowed<Image> image, float x, float y, float width, float height, Rect source,
                          Margins chips) {
  if (!image) return;
  // The right column of a whole picture is taken a pixel wider.
  const int overhang = source.width == -1 ? 1 : 0;
  // The overhang is worked out first, because this replaces the -1 that it tests for. Cut then
  // needs the real size to take thirds of it.
  if (source.width == -1) source.width = image->GetWidth();
  if (source.height == -1) source.height = image->GetHeight();
  const auto columns = Cut(x, width, source.x, source.width, chips.left, chips.right, overhang);
  const auto rows = Cut(y, height, source.y, source.height, chips.top, chips.bottom, 0);

  // Corners, then edges, then the middle.
  constexpr std::pair<int, int> kOrder[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {0, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 1}};
  g.BeginFill();
  ScopeGuard endFill([&] { g.EndFill(); });
  for (const auto& [columnIndex, rowIndex] : kOrder) {
    const Slice& column = columns[columnIndex];
    const Slice& row = rows[rowIndex];
    // A squeezed box leaves its middle column or row without size.
    if (column.size <= 0 || row.size <= 0) continue;
    g.DrawScaledImage(image, column.at, row.at, column.size, row.size, column.source, row.source, column.sourceSize,
                      row.sourceSize);
  }
}

void Shape::DrawBox(Graphics& g, float x, float y, float w, float h, std::span<const int> colors, bool isFillRect) {
  // Without colours, size() - 1 would wrap round to a huge number of rings.
  if (colors.empty()) return;
  const size_t rings = colors.size() - 1;
  DrawRect(g, x, y, w, h, colors.first(rings));
  if (!isFillRect || AlphaOf(colors.back()) < kLeastFillAlpha) return;
  g.SetColor(colors.back());
  // Three colours on a box of 20 x 10 make rings at insets 0 and 1, and a fill of 16 x 6 at inset
  // 2.
  g.FillRect(x + rings, y + rings, w - 2 * rings, h - 2 * rings);
}

void Shape::DrawRect(Graphics& g, float x, float y, float w, float h, std::span<const int> colors) {
  for (size_t i = 0; i < colors.size(); ++i) {
    g.SetColor(colors[i]);
    g.DrawRect2(x + i, y + i, w - 2 * i, h - 2 * i);
  }
}

void Shape::DrawBoxRoundedCorners(Graphics& g, float x, float y, float width, float height, bool isFillRect, float r,
                                  std::span<const int> colors, int roundedCornerId) {
  // Here 0 means no fill and no outline. A single colour only fills.
  const int fill = isFillRect && !colors.empty() ? colors.back() : 0;
  const int line = colors.size() >= 2 ? colors[colors.size() - 2] : 0;
  const float right = x + width, bottom = y + height;
  if (fill != 0) {
    // While both sides are at least 2 * r, these five pieces and the corners do not overlap, so a
    // translucent fill is not blended twice anywhere.
    DrawBox(g, x + r, y, width - 2 * r, r, {fill});
    DrawBox(g, x + r, bottom - r, width - 2 * r, r, {fill});
    DrawBox(g, x, y + r, r, height - 2 * r, {fill});
    DrawBox(g, right - r, y + r, r, height - 2 * r, {fill});
    DrawBox(g, x + r, y + r, width - 2 * r, height - 2 * r, {fill});
  }

  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const auto corner = [&](int id, float left, float top, float cx, float cy, int quarters) {
    // The ids are bits: UP_LEFT | UP_RIGHT rounds the top two corners, and the others are filled
    // as squares.
    if (roundedCornerId & id)
      return MyMath::DrawCircle(g, cx, cy, kCornerVertices, r, quarters * kQuarter, kQuarter, fill, line);
    g.SetColor(fill);
    g.FillRect(left, top, r, r);
  };
  corner(UP_LEFT, x, y, x + r, y + r, 2);
  corner(UP_RIGHT, right - r, y, right - r, y + r, 1);
  corner(DOWN_LEFT, x, bottom - r, x + r, bottom - r, 3);
  corner(DOWN_RIGHT, right - r, bottom - r, right - r, bottom - r, 0);

  if (line == 0) return;
  g.SetColor(line);
  // The straight lines span only the stretch between the corners. The - 1 keeps the bottom and
  // right ones on the box's last pixels.
  g.DrawLine(x + r, y, right - r, y);
  g.DrawLine(x + r, bottom - 1, right - r, bottom - 1);
  g.DrawLine(x, y + r, x, bottom - r);
  g.DrawLine(right - 1, y + r, right - 1, bottom - r);
}

void Shape::FillGradationRectV(Graphics& g, float x, float y, int w, int h, int startColor, int endColor, int step) {
  if (w <= 0 || h <= 0) return;
  FillBands(g, h, startColor, endColor, step, [&](int at, int size) { g.FillRect(x, y + at, w, size); });
}

void Shape::FillGradationRectH(Graphics& g, float x, float y, int w, int h, int startColor, int endColor, int step) {
  if (w <= 0 || h <= 0) return;
  FillBands(g, w, startColor, endColor, step, [&](int at, int size) { g.FillRect(x + at, y, size, h); });
}

int Shape::ExchangeColor(const Color& color) { return Graphics::ColorToRgb(color); }

}  // namespace merrow::editor
