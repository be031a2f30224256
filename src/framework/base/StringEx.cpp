#include "framework/base/StringEx.h"

#include <algorithm>

#include "framework/base/Exception.h"
#include "platform/Encoding.h"

namespace velmo {
namespace {

String MapCase(const String& str, char16_t (*map)(char16_t)) {
  std::u16string units(str.begin(), str.end());
  std::ranges::transform(units, units.begin(), map);
  return String(units);
}

// File and pack names are ASCII, whose case needs no look-up in the character tables.
bool IsAscii(const String& str) {
  constexpr char16_t kFirstBeyondAscii = 0x80;
  return !str.IsNull() && std::ranges::all_of(str, [](char16_t unit) { return unit < kFirstBeyondAscii; });
}

}  // namespace

int StringEx::CodePointLength(const String& str, int index) {
  constexpr char16_t kHalfMask = 0xFC00, kHighHalf = 0xD800, kLowHalf = 0xDC00;
  const bool beginsPair = (str[index] & kHalfMask) == kHighHalf && index + 1 < str.Length();
  return beginsPair && (str[index + 1] & kHalfMask) == kLowHalf ? 2 : 1;
}

bool StringEx::EqualsIgnoreCase(const String& str, const String& anotherString) {
  if (str.IsNull() || anotherString.IsNull()) return str == anotherString;
  return std::ranges::equal(str.View(), anotherString.View(), {}, Encoding::ToUpper, Encoding::ToUpper);
}

Bytes StringEx::GetBytes(const String& str, const String& enc) {
  if (str.IsNull()) ThrowNullReference();
  if (enc == u"UTF-8") return Bytes::From(str.ToUtf8());
  const auto bytes = CallPlatform([&] { return Encoding::Encode(str.View(), enc.ToUtf8()); });
  if (!bytes) throw ArgumentException(Concat(u"Unknown encoding: ", enc));
  return Bytes::From(*bytes);
}

int StringEx::IndexOf(const String& str, int ch, int fromIndex) {
  return str.IndexOf(static_cast<char16_t>(ch), fromIndex);
}

int StringEx::LastIndexOf(const String& str, int ch, int fromIndex) {
  if (str.IsEmpty()) return -1;
  CheckIndex(fromIndex, str.Length());
  return LastIndexOf(str.Substring(0, fromIndex + 1), ch);
}

bool StringEx::StartsWith(const String& str, const String& prefix, int toffset) {
  for (int i = 0; i < prefix.Length(); ++i) {
    if (toffset + i >= str.Length() || str[toffset + i] != prefix[i]) return false;
  }
  return true;
}

String StringEx::ToLowerCase(const String& str) {
  return IsAscii(str) ? str.ToLowerAscii() : MapCase(str, Encoding::ToLower);
}

String StringEx::ToUpperCase(const String& str) {
  return IsAscii(str) ? str.ToUpperAscii() : MapCase(str, Encoding::ToUpper);
}

}  // namespace velmo
