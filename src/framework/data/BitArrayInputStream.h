#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace velmo {

/// Reads single bits, the lowest of each byte first.
class BitArrayInputStream {
 public:
  /// Starts at the byte `offset`.
  explicit BitArrayInputStream(const Bytes& buf, int offset = 0) : buf_(buf), index_(offset) {}

  /// 0 or 1; -1 at the end.
  int Read() {
    if (index_ >= buf_.Length()) return -1;
    const int bit = buf_[index_] >> bit_ & 1;
    if (++bit_ == 8) {
      bit_ = 0;
      ++index_;
    }
    return bit;
  }

  /// Answers how many bits there were to skip.
  int64_t Skip(int64_t n) {
    int64_t skipped = 0;
    while (skipped < n && Read() != -1) ++skipped;
    return skipped;
  }

  void Close() { buf_ = nullptr; }

 private:
  Bytes buf_;
  int index_;
  int bit_ = 0;
};

}  // namespace velmo
