#pragma once

#include "framework/data/Size.h"

namespace velmo {

/// What Padding and PaddingF share: margins on the four sides.
template <class Self, class T>
struct BasicPadding : ValueType<Self, T, 4> {
  static constexpr const char16_t* kLabels[] = {u"Left", u"Top", u"Right", u"Bottom"};

  T Left = 0;
  T Top = 0;
  T Right = 0;
  T Bottom = 0;

  constexpr BasicPadding() = default;
  constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
  constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
      : ValueType<Self, T, 4>(empty), Left(left), Top(top), Right(right), Bottom(bottom) {}

  /// Both leave the empty flag as it is.
  constexpr void Set(T all) { Set(all, all, all, all); }
  constexpr void Set(T left, T top, T right, T bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }

  constexpr std::array<T, 4> Numbers() const { return {Left, Top, Right, Bottom}; }
  constexpr void SetNumbers(const std::array<T, 4>& n) { Set(n[0], n[1], n[2], n[3]); }
};

/// Margins, in floats.
struct PaddingF : BasicPadding<PaddingF, float> {
  static const PaddingF Null;

  using BasicPadding::BasicPadding;

  /// The room that the margins take together.
  constexpr SizeF Size() const { return SizeF(Left + Right, Top + Bottom); }
};

/// Margins, in whole units.
struct Padding : BasicPadding<Padding, int> {
  static const Padding Null;

  using BasicPadding::BasicPadding;
  constexpr Padding() = default;
  /// Truncates toward zero.
  explicit Padding(const PaddingF& p)
      : BasicPadding(ToInt(p.Left), ToInt(p.Top), ToInt(p.Right), ToInt(p.Bottom), p.empty_) {}
  constexpr operator PaddingF() const {
    return PaddingF(static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right),
                    static_cast<float>(Bottom), empty_);
  }

  /// The room that the margins take together.
  constexpr velmo::Size Size() const { return velmo::Size(Left + Right, Top + Bottom); }
};

inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};
inline constexpr Padding Padding::Null{0, 0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Padding> : velmo::ValueHash {};
template <>
struct std::hash<velmo::PaddingF> : velmo::ValueHash {};
