#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Gpu.h"
#include "platform/Window.h"

namespace velmo {

struct ScreenPoint;
class Typeface;

// A rectangle in a PanelPainter's units, from the top left.
struct PanelBox {
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  PanelBox Inset(int dx, int dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
  PanelBox Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Four shades of one colour, as in the game's pictures.
struct PanelRamp {
  GpuColor outline;
  GpuColor shade;
  GpuColor face;
  GpuColor light;
};

// Measures and draws the plug-in's panels, in units that are as large as the game's own pixels.
//
// It goes straight to the GPU and needs no pack, since a dialog may open in the middle of the game's drawing, or to say
// that the game's data is missing. Texts are shown as they stand, without translation or markup.
class PanelPainter {
 public:
  static constexpr int kFontSize = 11;
  static constexpr int kLineHeight = 15;

  static constexpr GpuColor kInk{0x44, 0x24, 0x2c, 255};
  static constexpr PanelRamp kCream{kInk, {0xd2, 0xb8, 0xb0, 255}, {0xf7, 0xe8, 0xcf, 255}, {0xff, 0xfd, 0xf2, 255}};
  static constexpr PanelRamp kGold{kInk, {0xd8, 0x8c, 0x22, 255}, {0xff, 0xc8, 0x3c, 255}, {0xff, 0xf0, 0x9a, 255}};
  static constexpr PanelRamp kBlue{kInk, {0x23, 0x2c, 0x66, 255}, {0x38, 0x66, 0xc4, 255}, {0x52, 0xa0, 0xee, 255}};
  static constexpr PanelRamp kOrange{kInk, {0x70, 0x30, 0x2c, 255}, {0xd8, 0x60, 0x2c, 255}, {0xff, 0x94, 0x40, 255}};
  static constexpr PanelRamp kRed{kInk, {0x5a, 0x1a, 0x38, 255}, {0xb8, 0x30, 0x4a, 255}, {0xea, 0x54, 0x55, 255}};

  // For the window as it is now.
  PanelPainter();

  // --- Measuring

  PanelBox Screen() const { return {0, 0, screen_.width / unit_, screen_.height / unit_}; }
  // Screen pixels to a unit.
  int Unit() const { return unit_; }
  bool IsHit(const PanelBox& box, const ScreenPoint& point) const;
  float TextWidth(std::u16string_view text) const;
  // Breaks at line feeds, at blanks, and inside a word where it has to.
  std::vector<std::u16string> Wrap(std::u16string_view text, int width) const;

  // --- Drawing

  void Dim() const;
  void Fill(const PanelBox& box, GpuColor color) const;
  void FillRounded(const PanelBox& box, GpuColor color) const;
  // An outlined plate that is lit from above.
  void Plate(const PanelBox& box, const PanelRamp& ramp) const;
  // One line, `x` from the left of `box`, and cut at its edges.
  void Text(std::u16string_view text, const PanelBox& box, float x, GpuColor color) const;
  // One line, made smaller if it has to be.
  void CenteredText(std::u16string_view text, const PanelBox& box, GpuColor color) const;

 private:
  GpuRect ToPixels(const PanelBox& box) const;
  void FillPixels(const GpuRect& area, GpuColor color) const;
  void DrawText(std::u16string_view text, const PanelBox& box, int leftPixel, int pixelSize, GpuColor color) const;
  size_t FittingLength(std::u16string_view text, int width) const;

  PixelSize screen_;
  int unit_;
  const Typeface& typeface_;
};

}  // namespace velmo
