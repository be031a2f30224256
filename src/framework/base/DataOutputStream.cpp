/*
 * Encodes values in big-endian order onto the stream that the given one wraps. The integer writers
 * end in WriteLowBytes, and floating-point values join them as their raw bits.
 */
#include "framework/base/DataOutputStream.h"

#include <array>
#include <bit>

#include "framework/base/Exception.h"
#include "framework/base/StringEx.h"
#include "framework/base/WrappedSystemStream.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"

namespace velmo {

DataOutputStream::DataOutputStream(OutputStream& stream)
    : OutputStream(stream.GetWrappedStream()), bw_(stream.GetWrappedStream()) {}

void DataOutputStream::WriteLowBytes(int64_t value, int size) {
  std::array<uint8_t, 8> bytes;
  // Lays out all eight bytes, highest first, of which the last `size` are written. Higher bits are
  // dropped without an error: 300 written as one byte becomes 44.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
  bw_->Write(std::span(bytes).last(static_cast<size_t>(size)));
}

void DataOutputStream::WriteFloat(float v) { WriteInt(std::bit_cast<int>(v)); }

void DataOutputStream::WriteDouble(double v) { WriteLong(std::bit_cast<int64_t>(v)); }

void DataOutputStream::WriteUTF(const String& str) {
  if (str.IsNull()) throw ArgumentNullException(u"A null text cannot be written");
  if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(str);
  const Bytes bytes = StringEx::GetBytes(str);
  // The limit of 65535 counts encoded bytes, not characters: 30000 characters of three bytes each
  // are too many.
  if (bytes.Length() > UINT16_MAX) throw ArgumentException(u"The text is too long to be written");
  WriteUnsignedShort(bytes.Length());
  bw_->Write(bytes.Span());
}

void DataOutputStream::Close() {
  if (const auto writer = std::exchange(bw_, nullptr)) {
    // Flushed first, so that what the stream still holds goes out before it closes.
    writer->Flush();
    writer->Close();
  }
  OutputStream::Close();
}

}  // namespace velmo
