#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace velmo {

/// Appends an int or a float, its most significant byte first.
template <class Number>
void AppendBigEndian(std::vector<uint8_t>& out, Number value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(bits >> shift));
}

}  // namespace velmo
