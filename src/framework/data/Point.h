#pragma once

#include "framework/data/FastMath.h"
#include "framework/data/ValueType.h"
#include "framework/data/Vector3D.h"

namespace velmo {

/// What Point and PointF share. Lengths and products are those of the plane: the height H takes no part.
template <class Self, class T>
struct BasicPoint : TripleValue<Self, T> {
  static constexpr const char16_t* kLabels[] = {u"X", u"Y", u"H"};

  T X = 0;
  T Y = 0;
  T H = 0;

  constexpr BasicPoint() = default;
  constexpr BasicPoint(T x, T y, T h = 0, bool empty = false) : TripleValue<Self, T>(empty), X(x), Y(y), H(h) {}

  /// Leaves the empty flag as it is.
  constexpr void Set(T x, T y, T h = 0) {
    X = x;
    Y = y;
    H = h;
  }

  float Length() const { return FastMath::Sqrt(Length2()); }
  constexpr float Length2() const { return static_cast<float>(X * X + Y * Y); }
  constexpr T Cross(const Self& v) const { return X * v.Y - Y * v.X; }
  constexpr T Dot(const Self& v) const { return X * v.X + Y * v.Y; }

  constexpr std::array<T, 3> Numbers() const { return {X, Y, H}; }
  constexpr void SetNumbers(const std::array<T, 3>& n) { Set(n[0], n[1], n[2]); }
};

/// A position or a velocity, in floats.
struct PointF : BasicPoint<PointF, float> {
  static const PointF Null;

  using BasicPoint::BasicPoint;
  constexpr PointF() = default;
  /// The vector's ground plane (x, z) becomes X and Y, and its vertical becomes H.
  constexpr explicit PointF(const Vector3D& vec) : BasicPoint(vec.x_, vec.z_, vec.y_) {}
  /// Empty without a vector.
  constexpr explicit PointF(const Vector3D* vec) : PointF(vec ? PointF(*vec) : PointF(0, 0, 0, true)) {}

  /// The same direction with length 1 and the same H. A point of no length comes back as it is.
  PointF Normalize() const {
    const float length = Length();
    return length > 0 ? PointF(X / length, Y / length, H) : *this;
  }
  /// Multiplies H by the new length as well.
  void SetLength(float length) { *this = Normalize() * length; }

  int GetHashCode() const { return ToInt(X * 10 + Y * 10 + H * 10); }
};

/// A point of the logical screen, in whole units. Dividing by zero gives zero.
struct Point : BasicPoint<Point, int> {
  static const Point Null;

  using BasicPoint::BasicPoint;
  constexpr Point() = default;
  /// Truncates toward zero. The result is never empty.
  explicit Point(const PointF& p) : BasicPoint(ToInt(p.X), ToInt(p.Y), ToInt(p.H)) {}
  constexpr operator PointF() const {
    return PointF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(H), empty_);
  }

  PointF Normalize() const {
    const float length = Length();
    const PointF p = *this;
    return length > 0 ? PointF(p.X / length, p.Y / length, p.H) : p;
  }

  constexpr int GetHashCode() const { return X + Y + H; }
};

// Either would silently drop the fraction. Convert to PointF first.
void operator*(const Point&, float) = delete;
void operator/(const Point&, float) = delete;

inline constexpr PointF PointF::Null{0, 0, 0, true};
inline constexpr Point Point::Null{0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Point> : velmo::ValueHash {};
template <>
struct std::hash<velmo::PointF> : velmo::ValueHash {};
