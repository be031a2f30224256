#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace velmo {

/// Interpolation curves.
class Graph {
 public:
  Graph() = delete;

  /// The value between v0 and v1 at `frame` of `length` frames, never outside them. `edging` bends the line, in
  /// percent: 100 starts fast and arrives at rest, -100 starts at rest and arrives fast, 0 is straight.
  static int Easing(int v0, int v1, int length, int frame, int edging);
  static int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging);
  static float Easing(float v0, float v1, float length, float frame, float edging);
  /// Mixed arguments take the float form if any is a float, else the widest integer form.
  template <class A, class B, class C, class D, class E>
  static auto Easing(A v0, B v1, C length, D frame, E edging) {
    using Widest = decltype(v0 + v1 + length + frame + edging);
    if constexpr (std::is_floating_point_v<Widest>) {
      return Easing(float(v0), float(v1), float(length), float(frame), float(edging));
    } else {
      using T = std::conditional_t<(sizeof(Widest) > sizeof(int)), int64_t, int>;
      return Easing(T(v0), T(v1), T(length), T(frame), int(edging));
    }
  }

  /// The point (x, y) at t, from 0 to 4096, of a quadratic Bezier curve.
  static std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);
  static std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t);

  /// Moves from v1 toward v2 in steps that shrink evenly, and stops one smallest step short of v2.
  static int Lerp(int v1, int v2, int length, int frame);
};

}  // namespace velmo
