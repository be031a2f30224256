/*
 * Implements a byte stream over one buffer, either its own, which grows, or a fixed range of the
 * caller's array. Writes that do not fit in place come through WriteGrowing, which fills any gap,
 * reserves room and then copies. Position and length are ints, so CheckedOffset turns down
 * whatever passes INT32_MAX before it is narrowed.
 */
#include "framework/base/MemoryStream.h"

#include <algorithm>
#include <utility>

#include "framework/base/VelmoException.h"

namespace velmo {
namespace {

constexpr int64_t kLeastGrowth = 256;

int CheckedOffset(int64_t value) {
  if (value < 0 || value > INT32_MAX) throw ArgumentOutOfRangeException(Concat(value, u" is outside a memory stream"));
  return static_cast<int>(value);
}

}  // namespace

MemoryStream::MemoryStream(int capacity) : growable_(true) { Reserve(CheckedOffset(capacity)); }

MemoryStream::MemoryStream(Bytes data, int offset, int length)
    : buffer_(std::move(data)), capacity_(length), length_(length) {
  if (!buffer_) throw ArgumentNullException(u"A stream cannot be made over null");
  // Subtracting keeps the test from overflowing, as offset + length could. In an array of 10,
  // offset 6 with length 5 fails because 5 > 4.
  if (offset < 0 || length < 0 || length > buffer_.Length() - offset) {
    throw ArgumentException(u"The range lies outside the array");
  }
  bytes_ = buffer_.Data() + offset;
}

int64_t MemoryStream::Length() const {
  CheckOpen();
  return length_;
}

void MemoryStream::SetLength(int64_t value) {
  CheckOpen();
  const int length = CheckedOffset(value);
  // Room must exist before the fill. The fill is needed because bytes past the old length may be
  // left over from before a shrink or never set.
  Reserve(length);
  if (length > length_) std::fill(bytes_ + length_, bytes_ + length, 0);
  length_ = length;
  position_ = std::min(position_, length);
}

int64_t MemoryStream::Position() const {
  CheckOpen();
  return position_;
}

void MemoryStream::SetPosition(int64_t value) {
  CheckOpen();
  position_ = CheckedOffset(value);
}

void MemoryStream::Overwrite(int64_t position, std::span<const uint8_t> bytes) {
  CheckOpen();
  if (position < 0 || position > length_ - std::ssize(bytes)) {
    throw ArgumentOutOfRangeException(Concat(position, u" + ", std::ssize(bytes), u" is past what was written"));
  }
  std::ranges::copy(bytes, bytes_ + position);
}

int MemoryStream::Read(std::span<uint8_t> buffer) {
  // Remaining refuses a closed stream and gives 0 at or past the end, so such a read returns 0 and
  // leaves the position alone.
  const auto count = static_cast<int>(std::min<int64_t>(std::ssize(buffer), Remaining()));
  if (count > 0) std::copy_n(bytes_ + position_, count, buffer.data());
  position_ += count;
  return count;
}

void MemoryStream::WriteGrowing(std::span<const uint8_t> bytes) {
  CheckOpen();
  if (position_ > length_) SetLength(position_);  // What a seek passed over reads as zeros.
  const int end = CheckedOffset(position_ + std::ssize(bytes));
  Reserve(end);
  std::ranges::copy(bytes, bytes_ + position_);
  position_ = end;
  length_ = std::max(length_, end);
}

Bytes MemoryStream::TakeContents() {
  CheckOpen();
  if (!growable_) return Bytes::From(Contents());
  if (!buffer_) return Bytes::Empty();
  // Cuts the spare capacity off, so the receiver's array is as long as the contents. The fields
  // are then zeroed, and the next write reserves a new buffer instead of touching the one given
  // away.
  buffer_.Truncate(length_);
  bytes_ = nullptr;
  capacity_ = length_ = position_ = 0;
  return std::exchange(buffer_, nullptr);
}

void MemoryStream::Reserve(int64_t capacity) {
  if (capacity <= capacity_) return;
  if (!growable_) throw NotSupportedException(u"The stream cannot grow");
  // Nothing past the length is ever read: a write fills what it covers, and SetLength zeroes what it adds.
  const auto larger =
      Bytes::ForOverwrite(std::min<int64_t>(std::max({capacity, int64_t{capacity_} * 2, kLeastGrowth}), INT32_MAX));
  // Contents still looks at the old buffer here, so the copy must come before bytes_ moves.
  // Doubling keeps repeated appends cheap: a first write of 10 bytes reserves 256, and outgrowing
  // that by one byte reserves 512.
  std::ranges::copy(Contents(), larger.begin());
  buffer_ = larger;
  bytes_ = larger.Data();
  capacity_ = larger.Length();
}

void MemoryStream::ThrowClosed() { throw ObjectDisposedException(u"The stream is closed"); }

}  // namespace velmo
