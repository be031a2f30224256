#pragma once

#include <cstdint>

namespace merrow {

// How a script's condition compares the current value with its operand.
struct Script {
  static constexpr int COMPARA_OVER_UP = 0;  // >
  static constexpr int COMPARA_OVER = 1;     // >=
  static constexpr int COMPARA_UNDER = 2;    // <=
  static constexpr int COMPARA_LESS = 3;     // <
  static constexpr int COMPARA_EQUAL = 4;
  static constexpr int COMPARA_NOT_EQUAL = 5;

  // An unknown code is never true.
  static constexpr bool Compare(int code, int64_t value, int64_t operand) {
    switch (code) {
      case COMPARA_OVER_UP:
        return value > operand;
      case COMPARA_OVER:
        return value >= operand;
      case COMPARA_UNDER:
        return value <= operand;
      case COMPARA_LESS:
        return value < operand;
      case COMPARA_EQUAL:
        return value == operand;
      case COMPARA_NOT_EQUAL:
        return value != operand;
      default:
        return false;
    }
  }
};

}  // namespace merrow
