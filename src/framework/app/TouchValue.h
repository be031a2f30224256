#pragma once

#include <optional>

#include "framework/base/String.h"

namespace velmo {

// A component's answer about a touch-driven setting, such as a list's scroll position. In a condition it tells whether
// the answer is meaningful, whatever the number.
struct TouchValue {
  static const TouchValue Empty;

  constexpr TouchValue(int value) : Value(value), Active(true) {}
  constexpr TouchValue(bool active) : Value(0), Active(active) {}
  constexpr TouchValue(std::optional<int> answer) : Value(answer.value_or(0)), Active(answer.has_value()) {}

  constexpr operator int() const { return Value; }
  constexpr explicit operator bool() const { return Active; }
  String ToString() const { return Concat(Value); }

  int Value;
  bool Active;
};

inline constexpr TouchValue TouchValue::Empty{false};

}  // namespace velmo
