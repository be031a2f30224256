#pragma once

#include <cstdint>
#include <span>

#include "framework/base/Array.h"
#include "framework/base/MemoryStream.h"
#include "framework/base/Ref.h"
#include "framework/base/SystemStream.h"

namespace velmo {

class WrappedSystemStream;

// A sink of bytes, passed as `OutputStream&`. It wraps a system stream, or a subclass supplies Write(int).
class OutputStream : public Object {
 public:
  OutputStream() = default;
  explicit OutputStream(Ref<SystemStream> stream) : Wrapped(std::move(stream)) {}
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  static Ref<OutputStream> Wrap(Ref<SystemStream> stream) { return New<OutputStream>(std::move(stream)); }
  // This stream, presented as a system stream for writing.
  Ref<WrappedSystemStream> GetWrappedStream();

  // Writes the low 8 bits.
  virtual void Write(int b);
  virtual void Write(std::span<const uint8_t> bytes);
  void Write(const Bytes& buffer) { Write(std::span<const uint8_t>(buffer.Span())); }
  void Write(const Bytes& b, int offset, int len) { Write(std::span<const uint8_t>(b.Span(offset, len))); }

  // Write for the few bytes of a value: into memory that has room they are copied in place, with no virtual call.
  void WriteSmall(std::span<const uint8_t> bytes) {
    if (!memory_ || !memory_->TryAppend(bytes)) Write(bytes);
  }
  void WriteSmall(uint8_t b) {
    if (!memory_ || !memory_->TryAppend({&b, 1})) Write(int{b});
  }

  virtual void Flush();
  virtual void Close();
  virtual void Dispose() { Close(); }

 protected:
  // For a stream whose Write puts every byte into this memory stream unchanged, and which cannot be overridden.
  void WritesStraightTo(MemoryStream* memory) { memory_ = memory; }

  Ref<SystemStream> Wrapped;

 private:
  // The stream behind Wrapped, when that merely presents another OutputStream.
  OutputStream* Inner() const;

  MemoryStream* memory_ = nullptr;
};

}  // namespace velmo
