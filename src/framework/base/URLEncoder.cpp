/*
 * Encodes each character as its bytes in the chosen encoding, each written as "%" and two
 * uppercase digits: "A" becomes "%41".
 */
#include "framework/base/URLEncoder.h"

#include "framework/base/StringEx.h"

namespace velmo {

String URLEncoder::Encode(const String& s, const String& enc) {
  constexpr std::u16string_view kNotEncoded = u" *-._";
  constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
  StringBuilder encoded;
  for (int i = 0, length = 1; i < s.Length(); i += length) {
    // A surrogate pair is taken whole, since neither half can be encoded alone.
    length = StringEx::CodePointLength(s, i);
    if (kNotEncoded.find(s[i]) != kNotEncoded.npos) {
      encoded.Append(s[i] == u' ' ? u'+' : s[i]);
      continue;
    }
    for (const uint8_t byte : StringEx::GetBytes(s.Substring(i, length), enc)) {
      encoded.Append(u'%').Append(kHexDigits[byte >> 4]).Append(kHexDigits[byte & 15]);
    }
  }
  return encoded.ToString();
}

}  // namespace velmo
