#pragma once

#include <cstdint>
#include <span>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/SystemStream.h"

namespace velmo {

class WrappedSystemStream;

// A source of bytes, passed as `InputStream&`. It wraps a system stream, or a subclass supplies Read().
// The end of the data is no failure here: reads answer -1.
class InputStream : public Object {
 public:
  InputStream() = default;
  explicit InputStream(Ref<SystemStream> stream) : Wrapped(std::move(stream)) {}
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  static Ref<InputStream> Wrap(Ref<SystemStream> stream) { return New<InputStream>(std::move(stream)); }
  // This stream, presented as a system stream for reading.
  Ref<WrappedSystemStream> GetWrappedStream();

  // The next byte as 0..255, or -1.
  virtual int Read();
  // The count read, or -1 when a wrapped stream gives nothing, even for an empty buffer.
  virtual int Read(std::span<uint8_t> buffer);
  int Read(const Bytes& buffer) { return Read(buffer.Span()); }
  int Read(const Bytes& b, int off, int len) { return Read(b.Span(off, len)); }
  // The count skipped.
  virtual int64_t Skip(int64_t cnt);
  // The bytes left in a byte-array stream; 0 for any other source.
  virtual int Available();

  virtual bool MarkSupported();
  virtual void Mark(int readlimit = 0);
  virtual void Reset();
  bool CanSeek() const { return Wrapped && Wrapped->CanSeek(); }
  int64_t Position() const;
  void SetPosition(int64_t position);

  virtual void Close();
  virtual void Dispose() { Close(); }

  // The format version of the object being read. A stack keeps those of the objects around it.
  int Version() const { return version_; }
  void SetVersion(int version) { version_ = version; }
  void PushVersion(int version);
  void PopVersion();

 protected:
  Ref<SystemStream> Wrapped;
  // Told of marks, when it is a WrappedSystemStream.
  Ref<SystemStream> BaseStream;

 private:
  // The stream behind Wrapped, when that merely presents another InputStream.
  InputStream* Inner() const;

  int64_t mark = 0;
  List<int> versionStack_;
  int version_ = 0;
};

}  // namespace velmo
