#include "framework/data/ByteListOutputStream.h"

#include "framework/base/VelmoException.h"

namespace velmo {

ByteListOutputStream::ByteListOutputStream(int size) {
  for (int64_t room = 0; room < size; room += BUFFER_SIZE) list_.Add(Bytes(BUFFER_SIZE));
}

// The rest of the block being filled; never empty.
std::span<uint8_t> ByteListOutputStream::FreeRoom() {
  if (closed_) throw ObjectDisposedException(u"ByteListOutputStream");
  const int block = count_ / BUFFER_SIZE;
  if (block == list_.Count()) list_.Add(Bytes(BUFFER_SIZE));
  return list_[block].Span().subspan(count_ % BUFFER_SIZE);
}

void ByteListOutputStream::Write(int b) {
  FreeRoom().front() = static_cast<uint8_t>(b);
  ++count_;
}

void ByteListOutputStream::Write(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const std::span<uint8_t> room = FreeRoom();
    const size_t count = std::min(room.size(), bytes.size());
    std::copy_n(bytes.begin(), count, room.begin());
    bytes = bytes.subspan(count);
    count_ += static_cast<int>(count);
  }
}

Bytes ByteListOutputStream::ToByteArray(int index, int length, const Bytes& dst) const {
  const Bytes slice = dst ? dst : Bytes(length);
  for (int copied = 0; copied < length && (index + copied) / BUFFER_SIZE < list_.Count();) {
    const int position = index + copied;
    const int count = std::min(length - copied, BUFFER_SIZE - position % BUFFER_SIZE);
    std::ranges::copy(list_[position / BUFFER_SIZE].Span(position % BUFFER_SIZE, count),
                      slice.Span(copied, count).begin());
    copied += count;
  }
  return slice;
}

void ByteListOutputStream::Reset() {
  list_.Resize(std::min(list_.Count(), 1));
  count_ = 0;
}

void ByteListOutputStream::Close() {
  list_.Clear();
  count_ = 0;
  closed_ = true;
}

}  // namespace velmo
