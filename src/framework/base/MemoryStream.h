#pragma once

#include <algorithm>

#include "framework/base/Array.h"
#include "framework/base/SystemStream.h"

namespace velmo {

// A system stream in memory. Once closed it refuses everything with ObjectDisposedException.
class MemoryStream final : public SystemStream {
 public:
  // An empty stream that grows as it is written.
  explicit MemoryStream(int capacity = 0);
  // A stream of fixed size over part of the caller's array, which is shared. Positions count from `offset`.
  MemoryStream(Bytes data, int offset, int length);

  bool CanRead() const override { return open_; }
  bool CanSeek() const override { return open_; }
  bool CanWrite() const override { return open_; }
  int64_t Length() const override;
  void SetLength(int64_t value) override;
  int64_t Position() const override;
  void SetPosition(int64_t value) override;
  int Remaining() const {
    CheckOpen();
    return position_ < length_ ? length_ - position_ : 0;
  }

  int Read(std::span<uint8_t> buffer) override;
  int ReadByte() override { return Remaining() > 0 ? bytes_[position_++] : -1; }
  void Write(std::span<const uint8_t> bytes) override {
    if (!TryAppend(bytes)) WriteGrowing(bytes);
  }
  void WriteByte(uint8_t value) override { Write({&value, 1}); }
  void Flush() override {}
  void Close() override { open_ = false; }

  // A packer appends value after value; while they fit, nothing needs checking or moving. Answers false, having
  // written nothing, when the bytes do not fit or the stream is closed or has been seeked past its end.
  bool TryAppend(std::span<const uint8_t> bytes) {
    if (!open_ || position_ > length_ || std::ssize(bytes) > capacity_ - position_) return false;
    std::copy_n(bytes.data(), bytes.size(), bytes_ + position_);
    position_ += static_cast<int>(bytes.size());
    length_ = std::max(length_, position_);
    return true;
  }

  // Replaces bytes already written, from `position` on, leaving the position and the length as they are: for a length
  // that is known only once what it counts has been written. The bytes must lie within the length.
  void Overwrite(int64_t position, std::span<const uint8_t> bytes);

  // Everything in the stream; valid until the next write.
  std::span<const uint8_t> Contents() const { return {bytes_, static_cast<size_t>(length_)}; }
  // Everything in the stream, handed over without a copy when the stream made its own buffer; the stream is left
  // empty. A stream over the caller's array gives a copy and keeps its bytes.
  Bytes TakeContents();

 private:
  void CheckOpen() const {
    if (!open_) ThrowClosed();
  }
  [[noreturn]] static void ThrowClosed();
  // Any write: past the end, beyond the capacity or to a closed stream.
  void WriteGrowing(std::span<const uint8_t> bytes);
  void Reserve(int64_t capacity);

  Bytes buffer_;
  uint8_t* bytes_ = nullptr;  // Position 0, inside buffer_.
  int capacity_ = 0;
  int length_ = 0;
  int position_ = 0;
  bool growable_ = false;
  bool open_ = true;
};

}  // namespace velmo
