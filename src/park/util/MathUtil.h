#pragma once

#include <type_traits>

namespace merrow {

struct MathUtil {
  // The upper bound is tested first. NaN stays NaN.
  template <class T>
  static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value > max ? max : ClampMin(value, min);
  }
  template <class T>
  static constexpr T ClampMin(T value, std::type_identity_t<T> min) {
    return value < min ? min : value;
  }
  template <class T>
  static constexpr T ClampMax(T value, std::type_identity_t<T> max) {
    return value > max ? max : value;
  }
};

}  // namespace merrow
