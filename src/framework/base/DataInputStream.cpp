/*
 * Decodes big-endian values from the stream that the given one wraps. Both work on that same
 * wrapped stream, so they share one position. Integers are put together byte by byte and insist on
 * all their bytes, while floating-point values go through a zeroed buffer.
 */
#include "framework/base/DataInputStream.h"

#include <array>
#include <bit>

#include "framework/base/Exception.h"
#include "framework/base/JString.h"
#include "framework/base/WrappedSystemStream.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "platform/BigEndian.h"

namespace velmo {

DataInputStream::DataInputStream(InputStream& stream)
    : InputStream(stream.GetWrappedStream()), br_(stream.GetWrappedStream()) {}

uint64_t DataInputStream::ReadExactly(int size) {
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    const int next = br_->ReadByte();
    if (next == -1) throw EndOfStreamException(u"The data ends inside a value");
    // The bytes 0x12 and 0x34 give 0x12, then 0x1234.
    value = value << 8 | static_cast<uint64_t>(next);
  }
  return value;
}

uint64_t DataInputStream::ReadPadded(int size) {
  // Zeroed first, so that missing bytes at the end count as 0: a float cut off after 3F 80 still
  // reads as 1.0.
  std::array<uint8_t, 8> buffer{};
  const auto bytes = std::span(buffer).first(static_cast<size_t>(size));
  br_->Read(bytes);
  return ReadBigEndian(bytes);
}

// The bytes 01 00 00 00 are read as 0x01000000 and swapped to 1.
int DataInputStream::ReadIntLE() { return static_cast<int>(__builtin_bswap32(static_cast<uint32_t>(ReadInt()))); }

float DataInputStream::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadPadded(4))); }

double DataInputStream::ReadDouble() { return std::bit_cast<double>(ReadPadded(8)); }

String DataInputStream::ReadUTF() {
  const Bytes bytes(ReadUnsignedShort());
  br_->Read(bytes.Span());
  const String text = JString::New(bytes, 0, bytes.Length());
  return Config::SAVEDATA_LOCALIZE ? StreamUtil::ReadTranslate(text) : text;
}

void DataInputStream::Close() {
  // The member is cleared before closing, so a second Close skips the reader.
  if (const auto reader = std::exchange(br_, nullptr)) reader->Close();
  InputStream::Close();
}

}  // namespace velmo
