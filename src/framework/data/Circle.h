#pragma once

#include "framework/data/Point.h"

namespace velmo {

/// What Circle and CircleF share. The centre has an empty flag of its own, which == does not look at.
template <class Self, class PointType, class T = typename PointType::Number>
struct BasicCircle : ValueType<Self, T, 4> {
  static constexpr const char16_t* kLabels[] = {u"X", u"Y", u"H", u"Radius"};

  PointType Position;
  T Radius = 0;

  constexpr BasicCircle() = default;
  constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false)
      : ValueType<Self, T, 4>(empty), Position(x, y, h), Radius(radius) {}
  constexpr BasicCircle(const PointType& position, T radius) : Position(position), Radius(radius) {}

  /// Both leave the circle's own empty flag as it is.
  constexpr void Set(T x, T y, T h, T radius) { Set(PointType(x, y, h), radius); }
  constexpr void Set(const PointType& position, T radius) {
    Position = position;
    Radius = radius;
  }

  constexpr T X() const { return Position.X; }
  constexpr T Y() const { return Position.Y; }
  constexpr T H() const { return Position.H; }
  constexpr void SetX(T x) { Position.X = x; }
  constexpr void SetY(T y) { Position.Y = y; }
  constexpr void SetH(T h) { Position.H = h; }

  constexpr bool Equals(const Self& other) const {
    return this->empty_ == other.empty_ && Position.Equals(other.Position) && Radius == other.Radius;
  }

  constexpr std::array<T, 4> Numbers() const { return {X(), Y(), H(), Radius}; }
  constexpr void SetNumbers(const std::array<T, 4>& n) {
    Position.Set(n[0], n[1], n[2]);
    Radius = n[3];
  }
};

/// A centre and a radius, in floats.
struct CircleF : BasicCircle<CircleF, PointF> {
  static const CircleF Null;

  using BasicCircle::BasicCircle;
};

/// A centre and a radius, in whole units.
struct Circle : BasicCircle<Circle, Point> {
  static const Circle Null;

  using BasicCircle::BasicCircle;
  constexpr Circle() = default;
  /// Truncates toward zero.
  explicit Circle(const CircleF& c)
      : BasicCircle(ToInt(c.X()), ToInt(c.Y()), ToInt(c.H()), ToInt(c.Radius), c.empty_) {}
  constexpr operator CircleF() const {
    const PointF centre = Position;
    return CircleF(centre.X, centre.Y, centre.H, static_cast<float>(Radius), empty_);
  }
};

inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};
inline constexpr Circle Circle::Null{0, 0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Circle> : velmo::ValueHash {};
template <>
struct std::hash<velmo::CircleF> : velmo::ValueHash {};
