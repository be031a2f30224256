#pragma once

#include "framework/data/ByteListOutputStream.h"

namespace velmo {

/// Collects single bits, the lowest of each byte first.
class BitArrayOutputStream {
 public:
  /// The low bit of `b`.
  void Write(int b) {
    buf_ |= (b & 1) << len_;
    if (++len_ == 8) WritePending();
  }

  /// Both first end the present byte, even when it has no bits yet.
  Bytes ToByteArray() {
    WritePending();
    return blos_.ToByteArray();
  }
  Bytes ToByteArray(int index, int length, const Bytes& dst = nullptr) {
    WritePending();
    return blos_.ToByteArray(index, length, dst);
  }

  /// The finished bytes.
  int Size() const { return blos_.Size(); }
  /// Bits are not counted: always 0.
  int BitCount() const { return 0; }
  /// Drops the finished bytes; pending bits stay.
  void Reset() { blos_.Reset(); }
  void Flush() {}
  void Close() { blos_.Close(); }

 private:
  void WritePending() {
    blos_.Write(buf_);
    buf_ = 0;
    len_ = 0;
  }

  ByteListOutputStream blos_;
  int buf_ = 0;
  int len_ = 0;
};

}  // namespace velmo
