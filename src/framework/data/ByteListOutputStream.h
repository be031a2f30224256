#pragma once

#include "framework/base/List.h"
#include "framework/base/OutputStream.h"

namespace velmo {

/// Collects bytes in small blocks, so that a large output is never moved as it grows and can be cut into slices.
class ByteListOutputStream : public OutputStream {
 public:
  static constexpr int BUFFER_SIZE = 256;

  /// With room for `size` bytes from the start.
  explicit ByteListOutputStream(int size = BUFFER_SIZE);

  using OutputStream::Write;
  void Write(int b) override;
  void Write(std::span<const uint8_t> bytes) override;

  int Size() const { return count_; }
  Bytes ToByteArray() const { return ToByteArray(0, count_); }
  /// `length` bytes from position `index`, in `dst` or else a new array. Copying stops where the blocks end.
  Bytes ToByteArray(int index, int length, const Bytes& dst = nullptr) const;

  /// Starts again, keeping one block.
  void Reset();
  /// Frees the blocks. Writing throws afterwards.
  void Close() override;

 private:
  std::span<uint8_t> FreeRoom();

  List<Bytes> list_;
  int count_ = 0;
  bool closed_ = false;
};

}  // namespace velmo
