#pragma once

#include <algorithm>
#include <cmath>

namespace merrow {

// How much lighter the lighter of two colours (0xRRGGBB, any alpha above) is than the other, as the ratio of their
// relative luminances, each with a little ambient light added: 1 for one colour, 21 for black on white. Running text
// reads well from 4.5, and large or outlined letters from 3.
inline double ContrastRatio(int first, int second) {
  const auto luminance = [](int rgb) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((rgb >> 16) & 0xff) + 0.7152 * linear((rgb >> 8) & 0xff) + 0.0722 * linear(rgb & 0xff);
  };
  const double a = luminance(first) + 0.05, b = luminance(second) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

}  // namespace merrow
