#pragma once

#include <cstdint>
#include <limits>

#include "framework/base/String.h"

// The parsing behind JInteger and its kin. Null is an ArgumentNullException, text of another form a FormatException,
// and a value that does not fit an OverflowException.
namespace velmo {

// White space, a sign, digits, white space.
int64_t ParseDecimal(const String& text, int64_t least, int64_t most);
// Hexadecimal digits alone, making a pattern of at most `bits` bits.
uint64_t ParseHexadecimal(const String& text, int bits);
// White space, a sign in front or behind, digits with "," separators and a fraction. No exponent.
double ParseReal(const String& text);

// Radix 16 reads a two's-complement pattern; every other radix means decimal.
template <class Int>
Int ParseInteger(const String& text, int radix) {
  if (radix == 16) return static_cast<Int>(ParseHexadecimal(text, 8 * sizeof(Int)));
  return static_cast<Int>(ParseDecimal(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

}  // namespace velmo
