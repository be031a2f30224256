#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/data/Point.h"

namespace velmo {

/// What Rect and RectF share: a top-left corner and an extent.
template <class Self, class T>
struct BasicRect : ValueType<Self, T, 4> {
  static constexpr const char16_t* kLabels[] = {u"X", u"Y", u"Width", u"Height"};

  T X = 0;
  T Y = 0;
  T Width = 0;
  T Height = 0;

  constexpr BasicRect() = default;
  constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
      : ValueType<Self, T, 4>(empty), X(x), Y(y), Width(width), Height(height) {}

  /// Leaves the empty flag as it is.
  constexpr void Set(T x, T y, T width, T height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }

  constexpr T Left() const { return X; }
  constexpr T Top() const { return Y; }
  constexpr T Right() const { return X + Width; }
  constexpr T Bottom() const { return Y + Height; }
  /// Setting the left or top edge moves the rectangle; setting the right or bottom edge resizes it.
  constexpr void SetLeft(T left) { X = left; }
  constexpr void SetTop(T top) { Y = top; }
  constexpr void SetRight(T right) { Width = right - X; }
  constexpr void SetBottom(T bottom) { Height = bottom - Y; }

  /// The left and top edges are inside, the right and bottom edges outside. An empty rectangle contains nothing.
  constexpr bool Contains(T x, T y) const { return !this->empty_ && X <= x && x < Right() && Y <= y && y < Bottom(); }

  friend constexpr Self operator*(const Self& r, T n) { return Self(r.X * n, r.Y * n, r.Width * n, r.Height * n); }
  friend constexpr Self operator/(const Self& r, T n) {
    using detail::Quotient;
    return Self(Quotient(r.X, n), Quotient(r.Y, n), Quotient(r.Width, n), Quotient(r.Height, n));
  }

  constexpr std::array<T, 4> Numbers() const { return {X, Y, Width, Height}; }
  constexpr void SetNumbers(const std::array<T, 4>& n) { Set(n[0], n[1], n[2], n[3]); }
};

/// A rectangle, in floats.
struct RectF : BasicRect<RectF, float> {
  static const RectF Null;

  using BasicRect::BasicRect;

  constexpr PointF Center() const { return PointF(X + Width * 0.5f, Y + Height * 0.5f); }
};

/// A rectangle, in whole units. Dividing by zero gives zero.
struct Rect : BasicRect<Rect, int> {
  static const Rect Null;

  using BasicRect::BasicRect;
  constexpr Rect() = default;
  /// Truncates toward zero.
  explicit Rect(const RectF& r) : BasicRect(ToInt(r.X), ToInt(r.Y), ToInt(r.Width), ToInt(r.Height), r.empty_) {}
  constexpr operator RectF() const {
    return RectF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width), static_cast<float>(Height),
                 empty_);
  }

  constexpr Point Center() const { return Point(X + Width / 2, Y + Height / 2); }
  /// How much of the plane the two cover both, in square units: none where they only touch.
  constexpr int64_t SharedArea(const Rect& other) const {
    const int64_t across = std::min(Right(), other.Right()) - std::max(Left(), other.Left());
    const int64_t down = std::min(Bottom(), other.Bottom()) - std::max(Top(), other.Top());
    return across > 0 && down > 0 ? across * down : 0;
  }

  friend constexpr RectF operator*(const Rect& r, float n) { return r.operator RectF() * n; }
  friend constexpr RectF operator/(const Rect& r, float n) { return r.operator RectF() / n; }
};

inline constexpr RectF RectF::Null{0, 0, 0, 0, true};
inline constexpr Rect Rect::Null{0, 0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Rect> : velmo::ValueHash {};
template <>
struct std::hash<velmo::RectF> : velmo::ValueHash {};
