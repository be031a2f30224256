/*
 * Gives boxed floating-point types their shared limits, implicit conversions to and from the raw
 * number, tests for NaN and infinity, and text form. The instance tests pass the held value to the
 * static ones, so both give the same answer.
 */
#pragma once

#include <cmath>
#include <limits>

#include "framework/base/JObject.h"

namespace velmo {

// What JFloat and JDouble share.
template <class Real>
class BoxedReal : public Boxed<Real> {
 public:
  static constexpr Real MAX_VALUE = std::numeric_limits<Real>::max();
  // The most negative finite value, not the smallest positive one.
  static constexpr Real MIN_VALUE = -MAX_VALUE;
  static constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();
  static constexpr Real POSITIVE_INFINITY = std::numeric_limits<Real>::infinity();
  static constexpr Real NEGATIVE_INFINITY = -POSITIVE_INFINITY;

  // Takes a double whatever Real is, so a float box rounds what it is given: 0.1 is held as the
  // nearest float.
  BoxedReal(double value) : Boxed<Real>(static_cast<Real>(value)) {}
  operator Real() const { return this->Value(); }

  bool IsNaN() const { return IsNaN(this->Value()); }
  bool IsInfinite() const { return IsInfinite(this->Value()); }
  static bool IsNaN(Real value) { return std::isnan(value); }
  static bool IsInfinite(Real value) { return std::isinf(value); }

  using Boxed<Real>::ToString;
  static String ToString(Real value) { return Concat(value); }
};

}  // namespace velmo
