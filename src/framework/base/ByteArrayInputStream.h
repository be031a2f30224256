#pragma once

#include "framework/base/InputStream.h"
#include "framework/base/MemoryStream.h"

namespace velmo {

// Reads a byte array, which is shared and not copied.
class ByteArrayInputStream : public InputStream {
 public:
  explicit ByteArrayInputStream(const Bytes& data) : ByteArrayInputStream(data, 0, data ? data.Length() : 0) {}
  // Positions count from `off`.
  ByteArrayInputStream(const Bytes& data, int off, int len) : InputStream(New<MemoryStream>(data, off, len)) {}

  using InputStream::Read;
  int Read() final { return Memory().ReadByte(); }
  int Read(std::span<uint8_t> buffer) final {
    const int count = Memory().Read(buffer);
    return count > 0 ? count : -1;
  }
  int Available() final { return Memory().Remaining(); }

 private:
  MemoryStream& Memory() const { return static_cast<MemoryStream&>(*Wrapped); }
};

}  // namespace velmo
