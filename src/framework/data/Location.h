#pragma once

#include "framework/data/Point.h"

namespace velmo {

/// A map cell: column, row and height. It has the arithmetic of Point and converts to and from it.
struct Location : TripleValue<Location, int> {
  static const Location Null;
  static constexpr const char16_t* kLabels[] = {u"Xi", u"Yi", u"Hi"};

  int Xi = 0;
  int Yi = 0;
  int Hi = 0;

  constexpr Location() = default;
  constexpr Location(int xi, int yi, int hi = 0, bool empty = false) : TripleValue(empty), Xi(xi), Yi(yi), Hi(hi) {}
  explicit constexpr Location(const Point& p) : Location(p.X, p.Y, p.H, p.empty_) {}
  constexpr operator Point() const { return Point(Xi, Yi, Hi, empty_); }

  /// Leaves the empty flag as it is.
  constexpr void Set(int xi, int yi, int hi = 0) {
    Xi = xi;
    Yi = yi;
    Hi = hi;
  }

  constexpr int GetHashCode() const { return Xi * 1000000 + Yi * 1000 + Hi; }

  constexpr NumberArray Numbers() const { return {Xi, Yi, Hi}; }
  constexpr void SetNumbers(const NumberArray& n) { Set(n[0], n[1], n[2]); }
};

inline constexpr Location Location::Null{0, 0, 0, true};

}  // namespace velmo

template <>
struct std::hash<velmo::Location> : velmo::ValueHash {};
