#pragma once

// Colours as the ARGB ints that Graphics takes, alpha in the top byte. The parts are packed as they are: keep them in
// 0..255 (Graphics::GetColorOfRGB is the form that clamps).
namespace velmo {

constexpr int WithAlpha(int color, int alpha) {
  return static_cast<int>(static_cast<unsigned>(alpha) << 24 | (static_cast<unsigned>(color) & 0xFFFFFF));
}
constexpr int Rgb(int red, int green, int blue, int alpha = 255) {
  return WithAlpha(red << 16 | green << 8 | blue, alpha);
}

constexpr int AlphaOf(int color) { return color >> 24 & 0xFF; }
constexpr int RedOf(int color) { return color >> 16 & 0xFF; }
constexpr int GreenOf(int color) { return color >> 8 & 0xFF; }
constexpr int BlueOf(int color) { return color & 0xFF; }

}  // namespace velmo
