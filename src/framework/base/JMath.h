#pragma once

#include <cmath>
#include <type_traits>

namespace velmo {

// Arithmetic with a settled answer for NaN and for crossed limits. Angles are in radians.
class JMath {
 public:
  static constexpr double E = 2.718281828459045;
  static constexpr double PI = 3.141592653589793;

  JMath() = delete;

  // The most negative integer stays itself.
  template <class T>
  static constexpr T Abs(T a) {
    return a >= 0 ? a : -a;
  }
  // Max and Min answer `b` when either is NaN.
  template <class A, class B>
  static constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a >= b ? a : b;
  }
  template <class A, class B>
  static constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a <= b ? a : b;
  }
  // `min` wins when the limits cross.
  template <class T, class Low, class High>
  static constexpr auto Clamp(T val, Low min, High max) {
    return Max(Min(val, max), min);
  }

  static double Ceil(double a) { return std::ceil(a); }
  static double Floor(double a) { return std::floor(a); }
  static double Sqrt(double a) { return std::sqrt(a); }
  static double Sin(double a) { return std::sin(a); }
  static double Cos(double a) { return std::cos(a); }
  static double Tan(double a) { return std::tan(a); }
  static constexpr double ToDegrees(double angrad) { return angrad * 180 / PI; }
  static constexpr double ToRadians(double angdeg) { return angdeg * PI / 180; }
};

}  // namespace velmo
