#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmo {

/// Appends an int or a float, its most significant byte first.
template <class Number>
void AppendBigEndian(std::vector<uint8_t>& out, Number value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(bits >> shift));
}

/// Reads bytes as one unsigned number, the most significant first: at most eight of them.
inline uint64_t ReadBigEndian(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

inline uint64_t ReadBigEndian(std::string_view bytes) {
  return ReadBigEndian(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace velmo
