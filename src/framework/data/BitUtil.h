#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "framework/base/Array.h"

namespace velmo {

/// Bit masks, and pairs of numbers packed into one of twice the width.
class BitUtil {
 public:
  BitUtil() = delete;

  /// Whether any bit of the mask is set.
  static constexpr bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
  static constexpr bool CheckAll(int64_t v, int64_t bit) { return (v & bit) == bit; }
  template <std::integral T, std::integral Mask>
  [[nodiscard]] static constexpr auto On(T v, Mask bit) {
    return static_cast<std::common_type_t<T, Mask>>(v | bit);
  }
  template <std::integral T, std::integral Mask>
  [[nodiscard]] static constexpr auto Off(T v, Mask bit) {
    return static_cast<std::common_type_t<T, Mask>>(v & ~bit);
  }

  static constexpr int16_t Join(uint8_t high, uint8_t low) { return static_cast<int16_t>(high << 8 | low); }
  static constexpr int16_t Join(int8_t high, int8_t low) { return Join(uint8_t(high), uint8_t(low)); }
  static constexpr int Join(int16_t high, int16_t low) { return high << 16 | uint16_t(low); }
  static constexpr int64_t Join(int high, int low) { return int64_t{high} << 32 | uint32_t(low); }

  /// {high, low}
  static constexpr std::array<int8_t, 2> Split(int16_t value) { return {int8_t(value >> 8), int8_t(value)}; }
  static constexpr std::array<int16_t, 2> Split(int value) { return {int16_t(value >> 16), int16_t(value)}; }
  static constexpr std::array<int, 2> Split(int64_t value) { return {int(value >> 32), int(value)}; }

  /// Always 0.
  static int EncodeInt(const Array<int>& values) { return 0; }
};

}  // namespace velmo
