#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmo {

/// Standard message digests. A failure of the library is a std::runtime_error.
class Digest {
 public:
  static std::vector<uint8_t> Md5(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> Sha1(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> Sha256(std::span<const uint8_t> bytes);

  /// Two lower-case digits a byte.
  static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace velmo
