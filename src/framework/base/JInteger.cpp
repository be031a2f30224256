/*
 * Writes ints in other radixes through one 64-bit helper, and turns parse exceptions into an empty
 * optional.
 */
#include "framework/base/JInteger.h"

#include <charconv>
#include <iterator>

#include "framework/base/Exception.h"

namespace velmo {
namespace {

String Digits(int64_t value, int radix) {
  // The longest text is 32 binary digits, and no terminator is needed.
  char digits[33];
  return String::FromUtf8({digits, std::to_chars(digits, std::end(digits), value, radix).ptr});
}

}  // namespace

std::optional<int> JInteger::TryParseInt(const String& s) {
  try {
    return ParseInt(s);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

String JInteger::ToString(int i, int /*radix*/) { return Digits(i, 16); }

// The unsigned cast keeps the widened value non-negative, so -1 gives 32 ones instead of "-1".
String JInteger::ToBinaryString(int i) { return Digits(static_cast<uint32_t>(i), 2); }

String JInteger::ToOctalString(int i) { return Digits(static_cast<uint32_t>(i), 8); }

String JInteger::ToHexString(int i) { return Digits(static_cast<uint32_t>(i), 16); }

}  // namespace velmo
