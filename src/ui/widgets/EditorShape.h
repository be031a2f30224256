#pragma once

#include <initializer_list>
#include <span>

#include "framework/graphics/Borrowed.h"
#include "park/util/Merrow.h"
#include "ui/widgets/EditorRect.h"
#include "ui/widgets/Key.h"

namespace velmo {
class Graphics;
class Image;
struct Color;
}  // namespace velmo

namespace merrow::editor {

// Frames, boxes and gradients.
class Shape {
 public:
  enum CORNER_ID { NONE = 0, UP_LEFT = 1, UP_RIGHT = 2, DOWN_LEFT = 4, DOWN_RIGHT = 8, MAX = 255 };

  // -1 is the picture's whole width or height, and for a corner a third of that.
  static constexpr Rect kWholePicture{0, 0, -1, -1};
  static constexpr Margins kThirds{-1, -1, -1, -1};

  // A bordered picture stretched to any size; the corners keep theirs. Null draws nothing.
  static void DrawNineSlice(Graphics& g, Borrowed<Image> image, float x, float y, float width, float height,
                            Rect source = kWholePicture, Margins chips = kThirds);

  // Each colour but the last is a one-pixel ring, from the outside in. The last fills, unless it is nearly clear.
  static void DrawBox(Graphics& g, float x, float y, float w, float h, std::span<const int> colors,
                      bool isFillRect = true);
  static void DrawBox(Graphics& g, float x, float y, float w, float h, std::initializer_list<int> colors) {
    DrawBox(g, x, y, w, h, std::span(colors.begin(), colors.size()));
  }
  // Rings only.
  static void DrawRect(Graphics& g, float x, float y, float w, float h, std::span<const int> colors);
  // The last colour fills and the one before it outlines.
  static void DrawBoxRoundedCorners(Graphics& g, float x, float y, float width, float height, bool isFillRect,
                                    float radius, std::span<const int> colors, int roundedCornerId = MAX);

  // Opaque bands of `step` pixels, from the top or from the left.
  static void FillGradationRectV(Graphics& g, float x, float y, int w, int h, int startColor, int endColor, int step);
  static void FillGradationRectH(Graphics& g, float x, float y, int w, int h, int startColor, int endColor, int step);

  // Opaque.
  static int ExchangeColor(const Color& color);
};

// A rectangle of a picture and where it goes.
struct Texture {
  int image_, x_, y_, u_, v_, w_, h_;
};

}  // namespace merrow::editor
