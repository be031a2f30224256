#pragma once

#include <cmath>

namespace velmo {

/// Float functions whose angles are in degrees, and 12-bit fixed point.
class FastMath {
 public:
  FastMath() = delete;

  static constexpr float Abs(float a) { return a < 0 ? -a : a; }
  static constexpr float Add(float x, float y) { return x + y; }
  static constexpr float Sub(float x, float y) { return x - y; }
  static constexpr float Mul(float x, float y) { return x * y; }
  static constexpr float Div(float x, float y) { return x / y; }
  static float Sqrt(float x) { return std::sqrt(x); }

  static float Sin(float degrees) { return static_cast<float>(std::sin(ToRadians(degrees))); }
  static float Cos(float degrees) { return static_cast<float>(std::cos(ToRadians(degrees))); }
  /// 0 for an angle that is not finite.
  static float Tan(float degrees);
  /// Throws outside [-1, 1] and for NaN.
  static float Asin(float a);
  /// NaN outside [-1, 1].
  static float Acos(float a);
  static float Atan(float a);
  /// The slope of the line through the origin and (x, y), from 0 to 180. Note that x comes first.
  static float Atan2(float x, float y);

  /// To 4096ths, truncated. Throws when the result does not fit an int.
  static int FloatToInnerInt(float v);
  static constexpr float InnerIntToFloat(int v) { return static_cast<float>(v) / kInnerOne; }

 private:
  static constexpr float kInnerOne = 4096;
  static constexpr double ToRadians(double degrees) { return degrees * M_PI / 180; }
  static constexpr float ToDegrees(double radians) { return static_cast<float>(radians * 180 / M_PI); }
};

}  // namespace velmo
