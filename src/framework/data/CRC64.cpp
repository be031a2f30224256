#include "framework/data/CRC64.h"

#include <array>

namespace velmo {
namespace {

constexpr int64_t kPolynomial = 0xEDB88320;
constexpr int64_t kAllOnes = 0xFFFFFFFF;

// The polynomial goes in when the low bit is clear, the opposite of the standard CRC-32.
constexpr std::array<int64_t, 256> MakeCrcTable() {
  std::array<int64_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    int64_t entry = i;
    for (int bit = 0; bit < 8; ++bit) entry = entry & 1 ? entry >> 1 : (entry >> 1) ^ kPolynomial;
    table[i] = entry;
  }
  return table;
}

constexpr std::array<int64_t, 256> crcTable_ = MakeCrcTable();

}  // namespace

int64_t CRC64::GetValue(const Bytes& buf) { return Update(kAllOnes, buf, buf.Length()) ^ kAllOnes; }

int64_t CRC64::Update(int64_t crc, const Bytes& buf, int len) {
  if (len <= 0) return crc;
  for (const uint8_t byte : buf.Span(0, len)) crc = crcTable_[(crc & 0xFF) ^ byte] ^ (crc >> 8);
  return crc;
}

}  // namespace velmo
