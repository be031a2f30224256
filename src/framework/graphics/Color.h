#pragma once

namespace velmo {

// A colour as four floats in 0..1, with straight alpha. Graphics converts to and from ARGB.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  bool operator==(const Color&) const = default;
};

}  // namespace velmo
