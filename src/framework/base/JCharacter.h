/*
 * Boxes a single UTF-16 code unit and passes questions about its category and case on to Encoding.
 */
#pragma once

#include "framework/base/JObject.h"
#include "platform/Encoding.h"

namespace velmo {

// A code unit as an object, and its Unicode category and case.
class JCharacter : public Boxed<char16_t> {
 public:
  static constexpr char16_t MAX_VALUE = 0xFFFF;
  static constexpr char16_t MIN_VALUE = 0;

  using Boxed::Boxed;
  operator char16_t() const { return Value(); }
  char16_t CharValue() const { return Value(); }

  // These take one code unit at a time, so a character stored as a surrogate pair cannot be judged
  // or converted as a whole.
  static bool IsDigit(char16_t ch) { return Encoding::IsDigit(ch); }
  static bool IsLowerCase(char16_t ch) { return Encoding::IsLower(ch); }
  static bool IsUpperCase(char16_t ch) { return Encoding::IsUpper(ch); }
  static char16_t ToLowerCase(char16_t ch) { return Encoding::ToLower(ch); }
  static char16_t ToUpperCase(char16_t ch) { return Encoding::ToUpper(ch); }
};

}  // namespace velmo
