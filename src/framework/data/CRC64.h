#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace velmo {

/// The checksum of records and packets. Despite the name it has 32 bits, and it is not the standard CRC-32: stored
/// files depend on this very table.
class CRC64 {
 public:
  CRC64() = delete;

  /// The bytes in which a checksum is stored.
  static constexpr int SIZE = 8;

  static int64_t GetValue(const Bytes& buf);
  /// Folds the first `len` bytes into `crc`.
  static int64_t Update(int64_t crc, const Bytes& buf, int len);
};

}  // namespace velmo
