/*
 * Turns bytes into the hexadecimal text of their MD5 digest through the platform's Digest.
 */
#include "framework/data/MD5.h"

#include "framework/base/Exception.h"
#include "platform/Digest.h"

namespace velmo {

String MD5::GetValue(const Bytes& buf) {
  return String::FromUtf8(CallPlatform([&] { return Digest::ToHex(Digest::Md5(buf.Span())); }));
}

}  // namespace velmo
