#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "framework/base/Numeric.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;
class OutputStream;

namespace detail {

void WriteNumbers(OutputStream& os, std::span<const int> numbers, bool empty);
void WriteNumbers(OutputStream& os, std::span<const float> numbers, bool empty);
void ReadNumbers(InputStream& stream, std::span<int> numbers);
void ReadNumbers(InputStream& stream, std::span<float> numbers);
String DescribeNumbers(const char16_t* const* labels, std::span<const int> numbers, bool empty);
String DescribeNumbers(const char16_t* const* labels, std::span<const float> numbers, bool empty);

/// Division of coordinates: a zero divisor gives 0 for integers and an infinity or NaN for floats.
constexpr int Quotient(int a, int b) { return DivideOrZero(a, b); }
constexpr float Quotient(float a, float b) { return a / b; }

}  // namespace detail

/// What points, cells, sizes, rectangles, paddings, circles and cylinders share: N numbers and an empty flag that
/// stands for "no value". The default value is all zeros and is NOT empty; each type's `Null` is.
///
/// `Self` gives `Numbers()` and `SetNumbers()` in stored order, and their `kLabels`.
template <class Self, class T, size_t N>
struct ValueType {
  using Number = T;
  using NumberArray = std::array<T, N>;

  bool empty_ = false;

  constexpr bool IsEmpty() const { return empty_; }
  /// True when there is a value.
  constexpr explicit operator bool() const { return !empty_; }

  /// All empty values are equal, whatever their numbers.
  friend constexpr bool operator==(const Self& a, const Self& b) {
    return a.empty_ == b.empty_ && (a.empty_ || SameNumbers(a.Numbers(), b.Numbers()));
  }
  friend constexpr bool operator==(const Self& value, std::nullptr_t) { return value.empty_; }
  /// Stricter than ==: the numbers of empty values count too.
  constexpr bool Equals(const Self& other) const {
    return empty_ == other.empty_ && SameNumbers(self().Numbers(), other.Numbers());
  }

  /// "( X:1 Y:2 H:3 )", or "null".
  String ToString() const { return detail::DescribeNumbers(Self::kLabels, self().Numbers(), empty_); }
  /// Four bytes a number. An empty value throws; StreamUtil's writers accept one.
  void Serialize(OutputStream& os) const { detail::WriteNumbers(os, self().Numbers(), empty_); }
  /// Leaves the empty flag as it is.
  void Deserialize(InputStream& stream) {
    NumberArray numbers;
    detail::ReadNumbers(stream, numbers);
    static_cast<Self&>(*this).SetNumbers(numbers);
  }

 protected:
  constexpr ValueType() = default;
  constexpr explicit ValueType(bool empty) : empty_(empty) {}

 private:
  constexpr const Self& self() const { return static_cast<const Self&>(*this); }
  static constexpr bool SameNumbers(const NumberArray& a, const NumberArray& b) {
    for (size_t i = 0; i < N; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
};

/// A value of three coordinates, with arithmetic on each. Results are never empty, except that ++ and -- keep the flag.
template <class Self, class T>
struct TripleValue : ValueType<Self, T, 3> {
  friend constexpr Self operator+(const Self& a, const Self& b) {
    return Combine(a, b, [](T x, T y) { return x + y; });
  }
  friend constexpr Self operator-(const Self& a, const Self& b) {
    return Combine(a, b, [](T x, T y) { return x - y; });
  }
  friend constexpr Self operator*(const Self& a, const Self& b) {
    return Combine(a, b, [](T x, T y) { return x * y; });
  }
  friend constexpr Self operator/(const Self& a, const Self& b) {
    return Combine(a, b, [](T x, T y) { return detail::Quotient(x, y); });
  }
  friend constexpr Self operator+(const Self& a, T n) { return a + Self(n, n, n); }
  friend constexpr Self operator-(const Self& a, T n) { return a - Self(n, n, n); }
  friend constexpr Self operator*(const Self& a, T n) { return a * Self(n, n, n); }
  friend constexpr Self operator/(const Self& a, T n) { return a / Self(n, n, n); }
  friend constexpr Self operator+(const Self& a) {
    return Combine(a, a, [](T x, T) { return x; });
  }
  friend constexpr Self operator-(const Self& a) {
    return Combine(a, a, [](T x, T) { return -x; });
  }

  friend constexpr Self& operator+=(Self& a, const Self& b) { return a = a + b; }
  friend constexpr Self& operator-=(Self& a, const Self& b) { return a = a - b; }
  friend constexpr Self& operator*=(Self& a, const Self& b) { return a = a * b; }
  friend constexpr Self& operator/=(Self& a, const Self& b) { return a = a / b; }
  friend constexpr Self& operator+=(Self& a, T n) { return a = a + n; }
  friend constexpr Self& operator-=(Self& a, T n) { return a = a - n; }
  friend constexpr Self& operator*=(Self& a, T n) { return a = a * n; }
  friend constexpr Self& operator/=(Self& a, T n) { return a = a / n; }

  friend constexpr Self& operator++(Self& a) {
    a.SetNumbers((a + T(1)).Numbers());
    return a;
  }
  friend constexpr Self& operator--(Self& a) {
    a.SetNumbers((a - T(1)).Numbers());
    return a;
  }
  friend constexpr Self operator++(Self& a, int) {
    const Self before = a;
    ++a;
    return before;
  }
  friend constexpr Self operator--(Self& a, int) {
    const Self before = a;
    --a;
    return before;
  }

 protected:
  using ValueType<Self, T, 3>::ValueType;

 private:
  template <class Operation>
  static constexpr Self Combine(const Self& a, const Self& b, Operation operation) {
    const auto x = a.Numbers();
    const auto y = b.Numbers();
    return Self(operation(x[0], y[0]), operation(x[1], y[1]), operation(x[2], y[2]));
  }
};

/// The hash of every value type in hashed containers. It agrees with ==, and spreads neighbouring cells apart.
struct ValueHash {
  template <class Value>
  size_t operator()(const Value& value) const noexcept {
    if (value.IsEmpty()) return 0;
    uint64_t hash = 1;
    for (const auto number : value.Numbers()) {
      // Adding zero turns -0.0 into 0.0, which it equals.
      hash = (hash ^ __builtin_bit_cast(uint32_t, number + 0)) * 0x9E3779B97F4A7C15u;
    }
    return hash ^ (hash >> 32);
  }
};

}  // namespace velmo
