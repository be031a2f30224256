#pragma once

#include "framework/base/MemoryStream.h"
#include "framework/base/OutputStream.h"
#include "framework/base/String.h"

namespace velmo {

// Collects what is written in memory.
class ByteArrayOutputStream : public OutputStream {
 public:
  explicit ByteArrayOutputStream(int bufferSize = 0) : OutputStream(New<MemoryStream>(bufferSize)) {
    WritesStraightTo(&Memory());
  }

  using OutputStream::Write;
  void Write(int b) final { Memory().WriteByte(static_cast<uint8_t>(b)); }
  void Write(std::span<const uint8_t> bytes) final { Memory().Write(bytes); }
  // Does nothing, so the bytes stay readable.
  void Close() override {}
  // Forgets what was written.
  void Reset() {
    Wrapped = New<MemoryStream>();
    WritesStraightTo(&Memory());
  }

  int64_t Size() const { return Memory().Length(); }
  // Replaces bytes already written, as a length that is filled in after what it counts.
  void Overwrite(int64_t position, std::span<const uint8_t> bytes) { Memory().Overwrite(position, bytes); }
  // What was written so far; valid until the next write.
  std::span<const uint8_t> Contents() const { return Memory().Contents(); }
  Bytes ToByteArray() const { return Bytes::From(Memory().Contents()); }
  // What was written, handed over without a copy; the stream is left empty.
  Bytes TakeByteArray() { return Memory().TakeContents(); }
  // The bytes as UTF-8; a byte-order mark is kept.
  String ToString() const {
    const auto bytes = Memory().Contents();
    return String::FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }

 private:
  MemoryStream& Memory() const { return static_cast<MemoryStream&>(*Wrapped); }
};

}  // namespace velmo
