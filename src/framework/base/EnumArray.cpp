/*
 * Stores enumeration slots in a stream as a count followed by the values, and reads them back into
 * an array that the caller already owns.
 */
#include "framework/base/EnumArray.h"

#include "framework/data/StreamUtil.h"

namespace velmo::detail {
namespace {

template <class T, class ReadOne>
void ReadInto(InputStream& stream, const Array<T>& slots, ReadOne readOne) {
  const int count = StreamUtil::ReadInt(stream);
  for (int i = 0; i < count; ++i) {
    // Read even when there is no slot for it, to keep the stream in step. With five stored values
    // and three slots, the last two are consumed and dropped, and the next field starts where it
    // should.
    T value = readOne();
    if (i < slots.Length()) slots[i] = std::move(value);
  }
}

}  // namespace

void WriteSlots(OutputStream& stream, const Array<int>& slots) {
  StreamUtil::WriteInt(stream, slots.Length());
  for (const int value : slots) StreamUtil::WriteInt(stream, value);
}

void WriteSlots(OutputStream& stream, const Array<String>& slots) {
  StreamUtil::WriteInt(stream, slots.Length());
  for (const String& value : slots) StreamUtil::WriteString(stream, value);
}

void ReadSlots(InputStream& stream, const Array<int>& slots) {
  ReadInto(stream, slots, [&] { return StreamUtil::ReadInt(stream); });
}

void ReadSlots(InputStream& stream, const Array<String>& slots) {
  ReadInto(stream, slots, [&] { return StreamUtil::ReadString(stream); });
}

}  // namespace velmo::detail
