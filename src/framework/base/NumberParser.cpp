/*
 * Turns text into integers, bit patterns and doubles, or throws. The text is narrowed to UTF-8,
 * the decimal and real parsers trim it and take off one sign, and std::from_chars reads the bare
 * digits. The original text travels along only for the exception messages.
 */
#include "framework/base/NumberParser.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/base/Exception.h"

namespace velmo {
namespace {

[[noreturn]] void ThrowMalformed(const String& text) { throw FormatException(Concat(u"Not a number: ", text)); }

[[noreturn]] void ThrowTooLarge(const String& text) { throw OverflowException(Concat(u"Out of range: ", text)); }

// The text in narrow characters. Whatever lies outside ASCII stays unfit for a number.
std::string Narrow(const String& text) {
  if (text.IsNull()) throw ArgumentNullException(u"A null text is not a number");
  return text.ToUtf8();
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  // Blank text comes back empty, which from_chars then reports as malformed. For " 42 " first is 1
  // and the last digit is at 2, so the length is 2 + 1 - 1 = 2.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool IsSign(char c) { return c == '+' || c == '-'; }

uint64_t ParseDigits(std::string_view digits, int radix, const String& text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, radix);
  // This test comes before the range test: from_chars runs past all the digits even when they
  // overflow, so a huge number followed by a letter is malformed, not too large. A second sign
  // also ends up here, since an unsigned value takes none.
  if (error == std::errc::invalid_argument || end != digits.end()) ThrowMalformed(text);
  if (error == std::errc::result_out_of_range) ThrowTooLarge(text);
  return value;
}

// Takes a sign off the front, or off the back if `orBehind`, and answers whether it was a minus.
bool TakeSign(std::string_view& number, bool orBehind) {
  if (number.empty()) return false;
  const char front = number.front();
  const char back = number.back();
  if (IsSign(front)) {
    number.remove_prefix(1);
    return front == '-';
  }
  if (!orBehind || !IsSign(back)) return false;
  number.remove_suffix(1);
  return back == '-';
}

}  // namespace

int64_t ParseDecimal(const String& text, int64_t least, int64_t most) {
  const std::string narrow = Narrow(text);
  std::string_view number = Trimmed(narrow);
  const bool negative = TakeSign(number, false);
  const uint64_t magnitude = ParseDigits(number, 10, text);
  // The limit is compared as a magnitude in unsigned arithmetic, where negating the least value
  // cannot overflow. For a 32-bit int, "-2147483648" passes and "2147483648" throws.
  if (magnitude > (negative ? 0 - static_cast<uint64_t>(least) : static_cast<uint64_t>(most))) ThrowTooLarge(text);
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

uint64_t ParseHexadecimal(const String& text, int bits) {
  // Nothing is trimmed and no prefix is known, so " FF" and "0xFF" are malformed.
  const uint64_t pattern = ParseDigits(Narrow(text), 16, text);
  // Shifting a 64-bit value by 64 would be undefined, hence the first test. With 8 bits, "1FF"
  // leaves 1 after the shift and throws.
  if (bits < 64 && pattern >> bits != 0) ThrowTooLarge(text);
  return pattern;
}

double ParseReal(const String& text) {
  const std::string narrow = Narrow(text);
  std::string_view number = Trimmed(narrow);
  const bool negative = TakeSign(number, true);

  std::string plain;  // Without the group separators.
  bool inFraction = false;
  bool atLeastOne = false;
  for (const char c : number) {
    // A separator counts only after a digit and before the point: "1,234.5" becomes "1234.5",
    // while ",5" and "1.5,0" are malformed.
    if (c == ',' && !inFraction && !plain.empty()) continue;
    // The exchange answers whether a point came before, so a second one is malformed.
    if (c == '.' ? std::exchange(inFraction, true) : c < '0' || c > '9') ThrowMalformed(text);
    atLeastOne |= !inFraction && c != '0';
    plain.push_back(c);
  }

  double value = 0;
  const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
  if (error == std::errc::invalid_argument) ThrowMalformed(text);
  // from_chars reports too large and too small alike and leaves value at 0. A nonzero digit before
  // the point tells that it was too large.
  if (error == std::errc::result_out_of_range && atLeastOne) ThrowTooLarge(text);  // What is too small reads as 0.
  return negative ? -value : value;
}

}  // namespace velmo
