#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Text encodings, and what Unicode says about characters. Usable from any thread.
class Encoding {
 public:
  Encoding() = delete;

  // Bad input becomes the encoding's replacement character. Nothing for an unknown encoding.
  // "UTF-16" is little-endian, and no byte-order mark is written or skipped.
  static std::optional<std::u16string> Decode(std::span<const uint8_t> bytes, const std::string& encoding);
  static std::optional<std::vector<uint8_t>> Encode(std::u16string_view text, const std::string& encoding);

  // The character that code page 932 gives a code (one byte, or lead * 256 + trail), or 0 when it has none.
  // The user-defined area counts as unassigned.
  static char16_t FromShiftJis(uint16_t code);

  static char16_t ToLower(char16_t unit);
  static char16_t ToUpper(char16_t unit);
  static bool IsDigit(char16_t unit);
  static bool IsLower(char16_t unit);
  static bool IsUpper(char16_t unit);

  // Dictionary order in the user's language: negative, zero or positive.
  static int Collate(std::u16string_view a, std::u16string_view b);
};

}  // namespace velmo
