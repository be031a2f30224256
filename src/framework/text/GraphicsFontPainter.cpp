/*
 * Turns a text drawn in code colours into its finished picture, reading the hue of a pixel as its
 * part of the text and the blend as its coverage. CutOut takes the drawing from the screen, Smooth
 * evens its steps while it is still in code, and Convert puts in the real colours. Smooth makes
 * the pixels that it alters opaque, so it belongs before Convert, whose result needs its alpha.
 * Each step returns a new grid and leaves its input as it was.
 */
#include "framework/text/GraphicsFontPainter.h"

#include <optional>

#include "framework/base/ArrayUtil.h"
#include "framework/data/Graph.h"

namespace velmo {
namespace {

constexpr Color kBackground{0, 0, 1, 1}, kBlack{0, 0, 0, 1};
constexpr int kShadowDrop = 2;
// Neighbours whose channels differ by less than this, out of 255, continue a pattern.
constexpr float kPatternTolerance = 50;

// `share` of the first colour and the rest of the second.
Color Mix(const Color& a, const Color& b, float share, float alpha) {
  const auto mix = [&](float x, float y) { return x * share + y * (1 - share); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), alpha};
}
Color WithAlpha(const Color& color, float alpha) { return Mix(color, color, 1, alpha); }

// The fill of the row `row` out of `rows`: plain, or a gradient through two or three colours.
Color FillOf(const GraphicsFont::Data& data, int row, int rows) {
  const Array<Color>& colors = data.FontColors;
  if (colors.Length() < 2) return colors.Length() == 1 ? colors[0] : kBlack;
  // Three colours split the height: of 9 rows, 0 to 3 run from the first colour to the second, and
  // 4 to 8 from the second to the third. Further colours are ignored.
  const int upper = colors.Length() == 2 ? rows : rows / 2;
  const int half = colors.Length() > 2 && row >= upper;
  const Array<int>& easings = data.FontColorEasing;
  const int edging = easings.IsNullOrEmpty() ? 0 : easings[std::min(half, easings.Length() - 1)];
  const float progress = Graph::Easing(0.0f, 1.0f, half ? rows - upper : upper, row - half * upper, edging);
  return Mix(colors[half + 1], colors[half], progress, 1);
}

// Nothing for a pixel that is no code colour.
std::optional<Color> Decode(const Color& code, const Color& fill, const Color& outer, const Color& inner) {
  const auto [r, g, b, a] = code;
  // An outline's own alpha only tells whether it exists; the alpha of the result comes from the
  // code pixel.
  const bool plain = outer.a == 0 && inner.a == 0;
  if (r > g && a == 1 && (plain || r > b)) {
    // Without outlines, red is the coverage over the background. Beside a white inner outline,
    // green is the share of white; beside a black outer one, red is the share of the fill.
    return plain ? WithAlpha(fill, r) : inner.a != 0 ? Mix(inner, fill, g, a) : Mix(fill, outer, r, a);
  }
  // With two outlines, a grey of 0.25 gives a quarter of the inner colour and the rest of the
  // outer. The bare background lands here too, with alpha 0.
  if (std::abs(r - g) < 0.5f && std::abs(r - b) < 0.5f) return Mix(inner, outer, inner.a > 0 ? r : 0, a);
  if (r == g && r < b) return inner.a > 0 ? WithAlpha(inner, g) : WithAlpha(outer, 1 - b);
  return std::nullopt;
}

}  // namespace

PixelGrid PixelGrid::Cropped(const Rect& area) const {
  const int left = std::clamp(area.X, 0, width), top = std::clamp(area.Y, 0, height);
  // The left edge is the lower bound for the right one, so an area outside the grid gives an empty
  // part, not a negative size.
  const int w = std::clamp(area.Right(), left, width) - left, h = std::clamp(area.Bottom(), top, height) - top;
  const PixelGrid part{w, h, Array<Color>(w * h)};
  for (int i = 0; i < w * h; ++i) part.pixels[i] = At(left + i % w, top + i / w);
  return part;
}

PixelGrid GraphicsFontPainter::CutOut(const PixelGrid& screen, const Rect& area, int margin) {
  const PixelGrid searched = screen.Cropped(area);
  const Rect drawn = ArrayUtil::GetTrimArea(searched.width, searched.height,
                                            [&](int x, int y) { return searched.At(x, y) == kBackground; });
  // Crops the screen again, not `searched`, so that the margin may reach beyond the area.
  return screen.Cropped(
      {area.X + drawn.X - margin, area.Y + drawn.Y - margin, drawn.Width + 2 * margin, drawn.Height + 2 * margin});
}

bool GraphicsFontPainter::CheckPixel(const Color& p1, const Color& p2, float max) {
  return std::max({std::abs(p1.r - p2.r), std::abs(p1.g - p2.g), std::abs(p1.b - p2.b)}) < max / 255;
}

List<bool> GraphicsFontPainter::AntiAliasing(const List<Color>& line) {
  const int count = line.Count();
  const auto continues = [&](int i) { return CheckPixel(line[i], line[i + 1], kPatternTolerance); };
  List<bool> marks;
  marks.Resize(count);
  for (int start = 0; start < count; ++start) {
    // A pattern runs up to its second change of colour.
    int length = 0;
    for (int changes = 0; changes < 2 && start + length < count - 1; ++length) changes += !continues(start + length);
    if (length < 2 || length > 4) continue;

    // Ends early because `continues` also reads the pixel after a repeat. The first occurrence
    // stays unmarked: in ABABAB, only pixels 2, 3 and 4 are marked.
    for (int at = start + length; at < count - length; at += length) {
      bool repeats = CheckPixel(line[at - length], line[at], 100);
      for (int i = 0; repeats && i < length; ++i) repeats = continues(at + i) == continues(start + i);
      if (!repeats) break;
      for (int i = 0; i < length; ++i) marks[at + i] = true;
    }
  }
  return marks;
}

PixelGrid GraphicsFontPainter::Smooth(const PixelGrid& picture) {
  const PixelGrid work{picture.width, picture.height, picture.pixels.Clone()};
  const auto smoothLine = [&](int first, int step, int count) {
    List<Color> line;
    for (int i = 0; i < count; ++i) line.Add(work.pixels[first + i * step]);
    const List<bool> marks = AntiAliasing(line);
    for (int i = 1; i < count - 1; ++i) {
      const int at = first + i * step;
      // Each of the three pixels counts a third. They come from the untouched picture, so a pixel
      // marked again later is replaced, not blurred twice.
      const Color neighbours = Mix(picture.pixels[at - step], picture.pixels[at + step], 0.5f, 1);
      if (marks[i]) work.pixels[at] = Mix(picture.pixels[at], neighbours, 1 / 3.0f, 1);
    }
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < work.height; ++y) smoothLine(y * work.width, 1, work.width);
    for (int x = 0; x < work.width; ++x) smoothLine(x, work.width, work.height);
  }
  return work;
}

PixelGrid GraphicsFontPainter::Convert(const GraphicsFont::Data& data, const PixelGrid& picture) {
  const int width = picture.width, count = picture.pixels.Length();
  const Array<Color> codes = picture.pixels.Clone();
  for (Color& code : codes) {
    // Black blended with the background becomes black with an alpha: a blue of 0.25 gives 0.75,
    // the bare background 0.
    if (code.r == 0 && code.g == 0 && code.b > 0 && code.a != 0) code = WithAlpha(kBlack, 1 - code.b);
  }
  // The box of pure red, so that the gradient spans the glyphs without their outlines.
  const Rect glyphs = ArrayUtil::GetTrimArea(width, picture.height, [&](int x, int y) {
    return codes[y * width + x] != Color{1, 0, 0, 1};
  });
  const auto outline = [&](int i) { return i < data.OutlineColors.Length() ? data.OutlineColors[i] : Color(); };
  const Color outer = outline(0), inner = outline(1);

  const PixelGrid result{width, picture.height, Array<Color>(count)};
  for (int i = 0; data.ShadowColor.a > 0 && i + kShadowDrop * width < count; ++i) {
    // Blue measures the background only where there is no white outline, because white holds blue
    // as well.
    const float cover = codes[i].a == 1 && inner.a == 0 ? 1 - codes[i].b : codes[i].a;
    if (codes[i].a > 0) result.pixels[i + kShadowDrop * width] = WithAlpha(data.ShadowColor, cover);
  }
  for (int i = 0; i < count; ++i) {
    const std::optional<Color> color =
        Decode(codes[i], FillOf(data, i / width - glyphs.Y, glyphs.Height), outer, inner);
    if (!color) continue;
    Color& shadow = result.pixels[i];
    // A partly clear pixel lets the shadow through: alpha 0.4 over 0.5 gives 40% of the text's
    // colour and alpha 0.9.
    shadow = color->a < 1 && shadow.a > 0 ? Mix(*color, shadow, color->a, std::min(1.0f, color->a + shadow.a)) : *color;
  }
  return result.Cropped(
      ArrayUtil::GetTrimArea(width, result.height, [&](int x, int y) { return result.At(x, y).a <= 0; }));
}

}  // namespace velmo
