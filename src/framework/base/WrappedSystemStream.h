#pragma once

#include "framework/base/InputStream.h"
#include "framework/base/OutputStream.h"
#include "framework/base/SystemStream.h"

namespace velmo {

// Presents an InputStream or an OutputStream as a system stream. It has no length, and closing it closes that stream.
class WrappedSystemStream final : public SystemStream {
 public:
  explicit WrappedSystemStream(velmo::InputStream& input) : ist(&input) {}
  explicit WrappedSystemStream(velmo::OutputStream& output) : ost(&output) {}

  velmo::InputStream* InputStream() const { return ist.Get(); }
  velmo::OutputStream* OutputStream() const { return ost.Get(); }

  bool CanRead() const override { return ist != nullptr; }
  bool CanSeek() const override { return true; }
  bool CanWrite() const override { return ost != nullptr; }
  int64_t Length() const override;
  void SetLength(int64_t value) override;
  int64_t Position() const override;
  // A stream that cannot seek can only go back to its mark.
  void SetPosition(int64_t value) override;
  void OnMark(int nb);

  int Read(std::span<uint8_t> buffer) override;
  int ReadByte() override;
  void Write(std::span<const uint8_t> bytes) override;
  void WriteByte(uint8_t value) override;
  void Flush() override;
  void Close() override;

 private:
  Ref<velmo::InputStream> ist;
  Ref<velmo::OutputStream> ost;
  int position = 0;  // Bytes that have passed through this object.
  int markedPosition = 0;
};

}  // namespace velmo
