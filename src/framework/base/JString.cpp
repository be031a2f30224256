/*
 * Builds strings from encoded bytes, UTF-16 units and objects. The byte forms choose a decoder by
 * encoding name: UTF-8 and Shift_JIS have their own paths, and other names go to Encoding.
 * Shift_JIS is decoded here code by code, with a table lookup for each.
 */
#include "framework/base/JString.h"

#include "framework/base/Exception.h"
#include "framework/base/JObject.h"
#include "framework/base/StringEx.h"
#include "platform/Encoding.h"

namespace velmo {
namespace {

bool IsShiftJis(const String& enc) { return StringEx::EqualsIgnoreCase(enc, u"Shift_JIS"); }

// The extension rows from 0xED on are in the table, but the decoder does not reach them.
bool IsLeadByte(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA); }

int ByteOrderMarkLength(const Bytes& bytes) {
  // The length is tested first, so shorter arrays are not read past their end.
  return bytes.Length() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

}  // namespace

String JString::New(const Bytes& bytes, const String& enc) {
  const int start = IsShiftJis(enc) ? 0 : ByteOrderMarkLength(bytes);
  return New(bytes, start, bytes.Length() - start, enc);
}

String JString::New(const Bytes& bytes, int off, int len, const String& enc) {
  const std::span<const uint8_t> range = bytes.Span(off, len);
  // This match is case-sensitive, unlike the one for Shift_JIS; another spelling such as "utf-8"
  // goes to Encoding::Decode.
  if (enc == u"UTF-8") return String::FromUtf8({reinterpret_cast<const char*>(range.data()), range.size()});
  if (IsShiftJis(enc)) return GetSJIS(bytes, off, len);
  const auto units = CallPlatform([&] { return Encoding::Decode(range, enc.ToUtf8()); });
  if (!units) throw ArgumentException(Concat(u"Unknown encoding: ", enc));
  return String(*units);
}

String JString::GetSJIS(const Bytes& bytes, int offset, int length) {
  CheckRange(offset, length, bytes.Length());
  StringBuilder text;
  for (int i = 0; i < length; ++i) {
    int code = bytes[offset + i];
    if (IsLeadByte(code)) {
      // Steps on to the second byte and checks it against the requested length, not the array's,
      // so a pair cut off by the range throws instead of borrowing a byte from beyond it.
      CheckIndex(++i, length);
      // The lead byte becomes the high half: 0x82 and 0xA0 give 0x82A0. Other bytes are looked up
      // as they are.
      code = code << 8 | bytes[offset + i];
    }
    text.Append(GetUnicode(code));
  }
  return text.ToString();
}

char16_t JString::GetUnicode(int code) { return Encoding::FromShiftJis(static_cast<uint16_t>(code)); }

String JString::ValueOf(const Array<char16_t>& data, int offset, int count) {
  const auto units = data.Span(offset, count);
  return String(std::u16string_view(units.data(), units.size()));
}

String JString::ValueOf(const Object* obj) {
  if (!obj) return u"null";
  const auto* own = dynamic_cast<const JObject*>(obj);
  // An object that is not a JObject has no text of its own, so its runtime class name stands in.
  return own ? own->ToString() : FullClassName(typeid(*obj));
}

}  // namespace velmo
