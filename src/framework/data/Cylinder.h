#pragma once

#include "framework/data/Circle.h"

namespace velmo {

/// What Cylinder and CylinderF share. The base circle has empty flags of its own, which == does not look at.
template <class Self, class CircleType, class T = typename CircleType::Number>
struct BasicCylinder : ValueType<Self, T, 5> {
  CircleType Circle;
  T Height = 0;

  constexpr BasicCylinder() = default;
  constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
      : ValueType<Self, T, 5>(empty), Circle(x, y, h, radius), Height(height) {}
  constexpr BasicCylinder(const CircleType& circle, T height) : Circle(circle), Height(height) {}

  /// Both leave the cylinder's own empty flag as it is.
  constexpr void Set(T x, T y, T h, T radius, T height) { Set(CircleType(x, y, h, radius), height); }
  constexpr void Set(const CircleType& circle, T height) {
    Circle = circle;
    Height = height;
  }

  constexpr T X() const { return Circle.X(); }
  constexpr T Y() const { return Circle.Y(); }
  constexpr T H() const { return Circle.H(); }
  constexpr T Radius() const { return Circle.Radius; }
  constexpr void SetX(T x) { Circle.SetX(x); }
  constexpr void SetY(T y) { Circle.SetY(y); }
  constexpr void SetH(T h) { Circle.SetH(h); }
  constexpr void SetRadius(T radius) { Circle.Radius = radius; }

  constexpr bool Equals(const Self& other) const {
    return this->empty_ == other.empty_ && Circle.Equals(other.Circle) && Height == other.Height;
  }
  /// Unlike the stored form, the text has the height before the radius.
  String ToString() const {
    constexpr const char16_t* kLabels[] = {u"X", u"Y", u"H", u"Height", u"Radius"};
    return detail::DescribeNumbers(kLabels, std::array{X(), Y(), H(), Height, Radius()}, this->empty_);
  }

  constexpr std::array<T, 5> Numbers() const { return {X(), Y(), H(), Radius(), Height}; }
  constexpr void SetNumbers(const std::array<T, 5>& n) {
    Circle.SetNumbers({n[0], n[1], n[2], n[3]});
    Height = n[4];
  }
};

/// A base circle and a height, in floats.
struct CylinderF : BasicCylinder<CylinderF, CircleF> {
  static const CylinderF Null;

  using BasicCylinder::BasicCylinder;
};

/// A base circle and a height, in whole units.
struct Cylinder : BasicCylinder<Cylinder, Circle> {
  static const Cylinder Null;

  using BasicCylinder::BasicCylinder;
  constexpr Cylinder() = default;
  /// Truncates toward zero.
  explicit Cylinder(const CylinderF& c)
      : BasicCylinder(ToInt(c.X()), ToInt(c.Y()), ToInt(c.H()), ToInt(c.Radius()), ToInt(c.Height), c.empty_) {}
  constexpr operator CylinderF() const {
    const CircleF base = Circle;
    return CylinderF(base.X(), base.Y(), base.H(), base.Radius, static_cast<float>(Height), empty_);
  }
};

inline constexpr CylinderF CylinderF::Null{0, 0, 0, 0, 0, true};
inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Cylinder> : velmo::ValueHash {};
template <>
struct std::hash<velmo::CylinderF> : velmo::ValueHash {};
