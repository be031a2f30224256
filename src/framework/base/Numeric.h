#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "framework/base/Failure.h"

// Arithmetic that has an answer for every input, where the bare operator would be undefined or trap.
namespace velmo {

// The usual mark of an unset float.
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Cuts towards zero. Values out of range give the nearest limit, and NaN gives 0.
template <std::signed_integral Int = int, std::floating_point Float>
constexpr Int ToInt(Float value) {
  constexpr auto kLeast = static_cast<Float>(std::numeric_limits<Int>::min());
  if (value > kLeast && value < -kLeast) return static_cast<Int>(value);
  if (value != value) return 0;
  return value < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::floating_point Float>
constexpr int64_t ToLong(Float value) {
  return ToInt<int64_t>(value);
}

// As ToInt, after a slack of a hundredth, so that a product, quotient or sum that should be whole and falls just short
// of it is not cut to the number below.
constexpr int ToWholeInt(float value) { return ToInt(value + 0.01f); }

// For a divisor that comes from data: 0 throws, and the least value divided by -1 wraps.
template <std::signed_integral A, std::signed_integral B>
constexpr auto Divide(A dividend, B divisor) -> decltype(dividend / divisor) {
  using Result = decltype(dividend / divisor);
  if (divisor == 0) ThrowDivideByZero();
  if (divisor == -1) return static_cast<Result>(0 - static_cast<std::make_unsigned_t<Result>>(dividend));
  return dividend / divisor;
}

template <std::signed_integral A, std::signed_integral B>
constexpr auto Remainder(A dividend, B divisor) -> decltype(dividend % divisor) {
  if (divisor == 0) ThrowDivideByZero();
  return divisor == -1 ? 0 : dividend % divisor;
}

// For the rules under which dividing by 0 gives 0.
template <std::signed_integral A, std::signed_integral B>
constexpr auto DivideOrZero(A dividend, B divisor) -> decltype(dividend / divisor) {
  return divisor == 0 ? 0 : Divide(dividend, divisor);
}

// Bit `index` of an int; the index wraps at 32.
constexpr int Bit(int index) { return static_cast<int>(1u << (index & 31)); }

// The number of an enumeration member, for indexing and storing.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int Ordinal(Enum member) { return static_cast<int>(member); }

}  // namespace velmo
