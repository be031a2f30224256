#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/String.h"

namespace velmo {

struct Color;
class InputStream;
class OutputStream;

namespace type {

/// A colour as one packed ARGB int, to and from which it converts freely. velmo::Color is the colour of four floats.
class Color {
 public:
  /// Transparent black.
  constexpr Color() = default;
  constexpr Color(int argb) : color_(argb) {}
  constexpr Color(uint32_t argb) : color_(static_cast<int>(argb)) {}
  /// Each channel is clamped to 0..255.
  constexpr Color(int r, int g, int b, int a = 255)
      : color_(Clamp(a) << kAlphaShift | Clamp(r) << kRedShift | Clamp(g) << kGreenShift | Clamp(b) << kBlueShift) {}
  Color(const velmo::Color& color);
  constexpr void Set(int r, int g, int b, int a = 255) { *this = Color(r, g, b, a); }

  constexpr int A() const { return Channel(kAlphaShift); }
  constexpr int R() const { return Channel(kRedShift); }
  constexpr int G() const { return Channel(kGreenShift); }
  constexpr int B() const { return Channel(kBlueShift); }
  /// These keep the low 8 bits, and do not clamp.
  constexpr void SetA(int value) { SetChannel(kAlphaShift, value); }
  constexpr void SetR(int value) { SetChannel(kRedShift, value); }
  constexpr void SetG(int value) { SetChannel(kGreenShift, value); }
  constexpr void SetB(int value) { SetChannel(kBlueShift, value); }

  constexpr int GetArgb() const { return color_; }
  constexpr operator int() const { return color_; }
  velmo::Color GetColor() const;
  operator velmo::Color() const;

  constexpr int GetHashCode() const { return color_; }
  /// "ARGB(255,16,32,48)"
  String ToString() const;
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);

 private:
  static constexpr int kAlphaShift = 24;
  static constexpr int kRedShift = 16;
  static constexpr int kGreenShift = 8;
  static constexpr int kBlueShift = 0;

  static constexpr int Clamp(int value) { return std::clamp(value, 0, 255); }
  constexpr int Channel(int shift) const { return color_ >> shift & 0xFF; }
  constexpr void SetChannel(int shift, int value) { color_ = (color_ & ~(0xFF << shift)) | (value & 0xFF) << shift; }

  int color_ = 0;
};

}  // namespace type
}  // namespace velmo

template <>
struct std::hash<velmo::type::Color> : std::hash<int> {};
