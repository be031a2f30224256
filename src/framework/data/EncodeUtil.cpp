/*
 * Copies numbers to and from byte arrays with memcpy, after checking that the array is long
 * enough. The host is little-endian, so only big-endian data is reversed.
 */
#include "framework/data/EncodeUtil.h"

#include <cstring>

#include "framework/base/Exception.h"

namespace velmo {
namespace {

void RequireLength(const Bytes& bytes, int length) {
  if (bytes.Length() < length) throw ArgumentException(Concat(length, u" bytes are needed, not ", bytes.Length()));
}

}  // namespace

Bytes EncodeUtil::ConvertEndian(const Bytes& data, int length) {
  RequireLength(data, length);
  const Bytes reversed = data.Length() == length ? data : data.Slice(0, length);
  std::ranges::reverse(reversed);
  return reversed;
}

void EncodeUtil::StoreBytes(const void* number, int width, const Bytes& buffer, bool endian) {
  RequireLength(buffer, width);
  std::memcpy(buffer.Data(), number, width);
  if (endian) std::ranges::reverse(buffer.Span(0, width));
}

void EncodeUtil::FetchBytes(void* number, int width, const Bytes& data, bool endian) {
  RequireLength(data, width);
  // With exactly `width` bytes the caller's own array is turned round: 00 01 reads as 1 and stays
  // 01 00, so a second read gives 256.
  const Bytes littleEndian = endian ? ConvertEndian(data, width) : data;
  std::memcpy(number, littleEndian.Data(), width);
}

}  // namespace velmo
