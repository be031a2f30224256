/*
 * Turns percent-encoded text back into a string by gathering bytes and decoding them together at
 * the end, because one character may be spread over several escapes: "%C3%A9" is a single "é" in
 * UTF-8.
 */
#include "framework/base/URLDecoder.h"

#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Exception.h"
#include "framework/base/JInteger.h"
#include "framework/base/JString.h"
#include "framework/base/StringEx.h"

namespace velmo {

String URLDecoder::Decode(const String& s, const String& enc) {
  constexpr int kEscapeLength = 3;
  ByteArrayOutputStream bytes;
  for (int i = 0, length = 1; i < s.Length(); i += length) {
    length = s[i] == u'%' ? kEscapeLength : StringEx::CodePointLength(s, i);
    // Checked before the substring is taken: "a%4" has 2 units left where an escape needs 3.
    if (length > s.Length() - i) throw ArgumentOutOfRangeException(u"The text ends inside an escape");
    if (s[i] == u'%') {
      bytes.Write(JInteger::ParseInt(s.Substring(i + 1, 2).Trim(), 16));
    } else {
      bytes.Write(StringEx::GetBytes(s[i] == u'+' ? u" " : s.Substring(i, length), enc));
    }
  }
  return JString::New(bytes.ToByteArray(), 0, static_cast<int>(bytes.Size()), enc);
}

}  // namespace velmo
