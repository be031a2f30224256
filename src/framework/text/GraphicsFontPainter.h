#pragma once

#include "framework/data/Rect.h"
#include "framework/text/GraphicsFont.h"

namespace velmo {

// Colours row by row, from the top.
struct PixelGrid {
  Color& At(int x, int y) const { return pixels[y * width + x]; }
  // The part of the area that lies within the grid.
  PixelGrid Cropped(const Rect& area) const;

  int width, height;
  Array<Color> pixels;
};

// Turns a text drawn in code colours into its finished picture. The code is a blue background, red glyphs, a black
// outline and, when there are two outlines, a white one inside the black.
class GraphicsFontPainter {
 public:
  // What was drawn within the area, with a margin of background.
  static PixelGrid CutOut(const PixelGrid& screen, const Rect& area, int margin);
  // Softens stair-stepped edges.
  static PixelGrid Smooth(const PixelGrid& picture);
  // Puts in the fill, the outlines and the shadow, and trims the clear border.
  static PixelGrid Convert(const GraphicsFont::Data& data, const PixelGrid& picture);

  // The pixels of a line that repeat a short pattern of changes, as a slope's steps do.
  static List<bool> AntiAliasing(const List<Color>& line);
  // Whether no channel differs by `max` out of 255.
  static bool CheckPixel(const Color& p1, const Color& p2, float max);
};

}  // namespace velmo
