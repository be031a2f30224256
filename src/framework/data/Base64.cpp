#include "framework/data/Base64.h"

#include "framework/base/JString.h"
#include "framework/base/List.h"
#include "framework/base/StringEx.h"

namespace velmo {
namespace {

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view kBlanks = u" \t\r\n";
constexpr char16_t kPad = u'=';
constexpr int kDigitBits = 6;
constexpr int kDigitMask = 0x3F;
constexpr int kGroupDigits = 4;

}  // namespace

String Base64::Encode(const Bytes& bytes) {
  StringBuilder text;
  uint32_t bits = 0;
  int pending = 0;
  for (const uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= kDigitBits; pending -= kDigitBits) {
      text.Append(kAlphabet[bits >> (pending - kDigitBits) & kDigitMask]);
    }
  }
  if (pending > 0) text.Append(kAlphabet[bits << (kDigitBits - pending) & kDigitMask]);
  while (text.Length() % kGroupDigits != 0) text.Append(kPad);
  return text.ToString();
}

String Base64::Encode(const String& str) { return Encode(StringEx::GetBytes(str)); }

Bytes Base64::Decode(const String& str) {
  if (str.IsNull()) return nullptr;
  List<uint8_t> bytes;
  uint32_t bits = 0;
  int pending = 0;
  int digits = 0;
  int pads = 0;
  for (const char16_t unit : str) {
    if (kBlanks.find(unit) != kBlanks.npos) continue;
    if (unit == kPad) {
      ++pads;
      continue;
    }
    const size_t digit = kAlphabet.find(unit);
    if (digit == kAlphabet.npos || pads > 0) return nullptr;
    ++digits;
    bits = bits << kDigitBits | digit;
    pending += kDigitBits;
    if (pending >= 8) {
      pending -= 8;
      bytes.Add(static_cast<uint8_t>(bits >> pending));
    }
  }
  return pads <= 2 && (digits + pads) % kGroupDigits == 0 ? bytes.ToArray() : nullptr;
}

Bytes Base64::Decode(const Bytes& bytes) { return bytes ? Decode(JString::New(bytes)) : nullptr; }

}  // namespace velmo
