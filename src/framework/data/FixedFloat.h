#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "framework/base/Numeric.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;
class OutputStream;

/// A number with exactly two decimal places, held as hundredths in 64 bits.
///
/// It mixes with ints, longs and floats; the result has the type of the left operand. Integer division truncates, and
/// gives 0 for a divisor of 0. An int operand is scaled in 32 bits, so it wraps beyond 21,474,836.
class FixedFloat {
 public:
  constexpr FixedFloat() = default;
  /// `decimalValue` counts hundredths. The number is negative when either argument is.
  constexpr FixedFloat(int intValue, int decimalValue)
      : value_(WithSign(Abs(intValue) * kOne + Abs(decimalValue) % kOne, intValue < 0 || decimalValue < 0)) {}
  constexpr FixedFloat(int value) : value_(value * kOne) {}
  /// Cuts the exact product off, so 0.53f gives 0.52. FromFloat is kinder.
  constexpr explicit FixedFloat(float value) : value_(ToLong(value * kOne)) {}
  /// Allows for the error in a float: 0.53f gives 0.53.
  static constexpr FixedFloat FromFloat(float v) { return FromValue(WithSign(Hundredths(Abs(v)), v < 0)); }
  static constexpr FixedFloat FromValue(int64_t hundredths) {
    FixedFloat number;
    number.value_ = hundredths;
    return number;
  }

  /// The digits after the point count hundredths: "3.5" is 3.05.
  static FixedFloat Parse(const String& s);
  static std::optional<FixedFloat> TryParse(const String& s);

  /// In hundredths.
  constexpr int64_t Value() const { return value_; }
  constexpr void SetValue(int64_t v) { value_ = v; }
  constexpr int Integer() const { return static_cast<int>(value_ / kOne); }
  constexpr int Decimal() const { return static_cast<int>(value_ % kOne); }
  /// Each replaces one half of the number, which takes the sign of `v`.
  constexpr void SetInteger(int v) { value_ = WithSign(Abs(value_) % kOne + Abs(v) * kOne, v < 0); }
  constexpr void SetDecimal(int v) { value_ = WithSign(Abs(value_) / kOne * kOne + Abs(v), v < 0); }
  constexpr explicit operator int() const { return Integer(); }
  constexpr operator float() const { return Scaled() / kOne; }

  using F = FixedFloat;
  friend constexpr F operator+(F a, F b) { return FromValue(a.value_ + b.value_); }
  friend constexpr F operator-(F a, F b) { return FromValue(a.value_ - b.value_); }
  friend constexpr F operator*(F a, F b) { return FromValue(a.value_ * b.value_ / kOne); }
  friend constexpr F operator/(F a, F b) { return FromValue(DivideOrZero(a.value_ * kOne, b.value_)); }
  constexpr F& operator++() { return *this = *this + F(1); }
  constexpr F& operator--() { return *this = *this - F(1); }
  constexpr F operator++(int) { return std::exchange(*this, *this + F(1)); }
  constexpr F operator--(int) { return std::exchange(*this, *this - F(1)); }

  // clang-format off
  template <std::signed_integral Z> friend constexpr F operator+(F a, Z z) { return FromValue(a.value_ + z * kOne); }
  template <std::signed_integral Z> friend constexpr F operator-(F a, Z z) { return FromValue(a.value_ - z * kOne); }
  template <std::signed_integral Z> friend constexpr F operator*(F a, Z z) { return FromValue(a.value_ * z); }
  template <std::signed_integral Z> friend constexpr F operator/(F a, Z z) { return FromValue(DivideOrZero(a.value_, z)); }
  template <std::signed_integral Z> friend constexpr Z operator+(Z z, F a) { return z + a.Integer(); }
  template <std::signed_integral Z> friend constexpr Z operator-(Z z, F a) { return z - a.Integer(); }
  template <std::signed_integral Z> friend constexpr Z operator*(Z z, F a) { return Z(z * a.value_ / kOne); }
  template <std::signed_integral Z> friend constexpr Z operator/(Z z, F a) { return Z(DivideOrZero(z * kOne, a.value_)); }
  // clang-format on

  friend constexpr F operator+(F a, float z) { return FromValue(a.value_ + Hundredths(z)); }
  friend constexpr F operator-(F a, float z) { return FromValue(a.value_ - Hundredths(z)); }
  friend constexpr F operator*(F a, float z) { return FromValue(ToLong(a.Scaled() * z)); }
  friend constexpr F operator/(F a, float z) { return FromValue(ToLong(a.Scaled() / z)); }
  friend constexpr float operator+(float z, F a) { return a.Scaled() / kOne + z; }
  friend constexpr float operator-(float z, F a) { return z - a.Scaled() / kOne; }
  friend constexpr float operator*(float z, F a) { return a.Scaled() * z / kOne; }
  friend constexpr float operator/(float z, F a) { return z * kOne / a.Scaled(); }

  constexpr auto operator<=>(const FixedFloat&) const = default;
  template <std::signed_integral Z>
  constexpr bool operator==(Z b) const {
    return value_ == b * kOne;
  }
  template <std::signed_integral Z>
  constexpr std::strong_ordering operator<=>(Z b) const {
    return value_ <=> int64_t{b * kOne};
  }
  constexpr bool operator==(float b) const { return value_ == FixedFloat(b).value_; }
  constexpr std::partial_ordering operator<=>(float b) const { return Scaled() <=> b * kOne; }
  template <class T>
  constexpr bool Equals(T o) const {
    return *this == o;
  }
  /// 1, -1, or 0 when it is neither greater nor less.
  template <class T>
  constexpr int CompareTo(T o) const {
    return (*this > o) - (*this < o);
  }

  constexpr int GetHashCode() const { return static_cast<int>(value_ ^ value_ >> 32); }
  /// Always with two decimals.
  String ToString() const;
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);

 private:
  static constexpr int kOne = 100;

  template <class T>
  static constexpr T Abs(T v) {
    return v < 0 ? -v : v;
  }
  static constexpr int64_t WithSign(int64_t magnitude, bool negative) { return negative ? -magnitude : magnitude; }
  // The tenth absorbs a product that falls just short of a whole number.
  static constexpr int64_t Hundredths(float v) { return ToLong(v * kOne + 0.1f); }
  constexpr float Scaled() const { return static_cast<float>(value_); }

  int64_t value_ = 0;
};

}  // namespace velmo

template <>
struct std::hash<velmo::FixedFloat> {
  size_t operator()(velmo::FixedFloat number) const { return static_cast<size_t>(number.Value()); }
};
