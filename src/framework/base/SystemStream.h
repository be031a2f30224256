#pragma once

#include <cstdint>
#include <span>

#include "framework/base/Ref.h"

namespace velmo {

enum class SeekOrigin { Begin, Current, End };

// A seekable run of bytes. InputStream and OutputStream are adapters around one.
class SystemStream : public Object {
 public:
  virtual bool CanRead() const = 0;
  virtual bool CanSeek() const = 0;
  virtual bool CanWrite() const = 0;
  virtual int64_t Length() const = 0;
  virtual void SetLength(int64_t value) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t value) = 0;
  // Answers the position afterwards.
  int64_t Seek(int64_t offset, SeekOrigin origin);

  // The count read, 0 at the end.
  virtual int Read(std::span<uint8_t> buffer) = 0;
  // 0..255, or -1 at the end.
  virtual int ReadByte() = 0;
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  virtual void WriteByte(uint8_t value) = 0;
  virtual void Flush() = 0;
  virtual void Close() = 0;
};

}  // namespace velmo
