#pragma once

// Colours are ARGB ints, as Graphics takes them.
namespace merrow {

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

inline constexpr int kOpaque = 255;
inline constexpr int kBlack = Rgb(0, 0, 0);
inline constexpr int kWhite = Rgb(255, 255, 255);
// The dark grey of most texts on the cream panels.
inline constexpr int kInk = Rgb(32, 32, 32);
// Behind the selected row of most lists.
inline constexpr int kSelectionYellow = Rgb(254, 219, 49);

}  // namespace merrow
