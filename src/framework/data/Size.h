/*
 * Holds an extent as two numbers, in an int and a float form that share one base and differ in
 * conversion and hash. The int form turns into the float form implicitly, and the empty flag
 * travels along, so a null size stays null.
 */
#pragma once

#include "framework/data/ValueType.h"

namespace velmo {

/// What Size and SizeF share.
template <class Self, class T>
struct BasicSize : ValueType<Self, T, 2> {
  static constexpr const char16_t* kLabels[] = {u"Width", u"Height"};

  T Width = 0;
  T Height = 0;

  constexpr BasicSize() = default;
  constexpr BasicSize(T width, T height, bool empty = false)
      : ValueType<Self, T, 2>(empty), Width(width), Height(height) {}

  /// Leaves the empty flag as it is.
  constexpr void Set(T width, T height) {
    Width = width;
    Height = height;
  }

  constexpr std::array<T, 2> Numbers() const { return {Width, Height}; }
  constexpr void SetNumbers(const std::array<T, 2>& n) { Set(n[0], n[1]); }
};

/// An extent, in floats.
struct SizeF : BasicSize<SizeF, float> {
  static const SizeF Null;

  using BasicSize::BasicSize;

  // Swapped sides collide: 1.5 by 2 and 2 by 1.5 both sum to 35.
  int GetHashCode() const { return ToInt(Width * 10 + Height * 10); }
};

/// An extent, in whole units.
struct Size : BasicSize<Size, int> {
  static const Size Null;

  using BasicSize::BasicSize;
  constexpr operator SizeF() const { return SizeF(static_cast<float>(Width), static_cast<float>(Height), empty_); }

  constexpr int GetHashCode() const { return Width + Height; }
};

// Defined down here because a constexpr object needs its type to be complete.
inline constexpr SizeF SizeF::Null{0, 0, true};
inline constexpr Size Size::Null{0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Size> : velmo::ValueHash {};
template <>
struct std::hash<velmo::SizeF> : velmo::ValueHash {};
