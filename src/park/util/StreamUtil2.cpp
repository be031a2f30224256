/*
 * Writes and reads the number collections of a save, with no tag for type or width, so a reader
 * must mirror its writer call by call. Three layouts occur: int arrays with a count prefix of
 * chosen width, where -1 marks null; nested arrays as bare counts and elements; and lists, sets
 * and long arrays with a presence byte in front. The anonymous helpers handle the first layout,
 * and WriteCounted, WriteList and their readers the other two. Row ids are checked against their
 * table as soon as they are read.
 */
#include "park/util/StreamUtil2.h"

#include "framework/base/Log.h"
#include "park/tables/DataTable.h"

namespace merrow {

namespace {

// Kept apart from 0, so that a null array and an empty one come back as what they were.
constexpr int kNullCount = -1;

// Nothing reaches the stream before the check, so a refused array leaves no half-written prefix.
// The limit itself is refused too: with a width of 1 the longest array has 126 elements. Null
// passes, as -1 is below any limit.
void WriteCountPrefix(OutputStream& stream, const Array<int>& array, int width, const char* writer) {
  const int count = array ? array.Length() : kNullCount;
  // An int count fits 8 bytes whatever its value, so this width needs no limit.
  if (width == 8) return StreamUtil::WriteLong(stream, count);
  const int limit = width == 1 ? INT8_MAX : width == 2 ? INT16_MAX : INT32_MAX;
  if (count >= limit) {
    throw ArgumentException(Concat(u"StreamUtil2.", writer, u" : out of range ", count, u" >= ", limit));
  }
  if (width == 1) return StreamUtil::WriteByte(stream, count);
  if (width == 2) return StreamUtil::WriteShort(stream, count);
  StreamUtil::WriteInt(stream, count);
}

// Answers 64 bits so that an 8-byte count reaches the checks in ReadPacked whole. Cut to an int, a
// damaged one could look valid.
int64_t ReadCountPrefix(InputStream& stream, int width) {
  if (width == 1) return StreamUtil::ReadByte(stream);
  if (width == 2) return StreamUtil::ReadShort(stream);
  return width == 8 ? StreamUtil::ReadLong(stream) : StreamUtil::ReadInt(stream);
}

template <class Write>
void WritePacked(OutputStream& stream, const Array<int>& array, int width, const char* writer, Write write) {
  WriteCountPrefix(stream, array, width, writer);
  if (!array) return;
  for (const int value : array) write(stream, value);
}

template <class Read>
Array<int> ReadPacked(InputStream& stream, int width, Read read) {
  const int64_t count = ReadCountPrefix(stream, width);
  // Has to come before the negative check, which would otherwise throw for a null array.
  if (count == kNullCount) return nullptr;
  if (count < 0) ThrowNegativeSize(count);
  // Grows element by element instead of reserving `count`, which has not been proved by any data
  // yet.
  List<int> values;
  for (int64_t i = 0; i < count; ++i) values.Add(read(stream));
  return values.ToArray();
}

// The innermost level of the nested arrays, in the shape WriteCounted expects of an element
// writer. It has no mark for null, unlike WriteIntArray, so the two forms can't be read by each
// other's reader in general: here -1 as a count throws.
void WriteInts(OutputStream& stream, const Array<int>& values) {
  StreamUtil2::WriteCounted(stream, values, StreamUtil::WriteInt);
}

Array<int> ReadInts(InputStream& stream) { return StreamUtil2::ReadCounted(stream, StreamUtil::ReadInt).ToArray(); }

}  // namespace

// For the layouts where absence is not told by the count, so -1 is as invalid as any other
// negative number. ReadCountedInto and ReadDictionary both rely on it before they loop.
int StreamUtil2::ReadCount(InputStream& stream) {
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0) ThrowNegativeSize(count);
  return count;
}

// The caller holds the counter, one for each queue it reads. Made-up elements consume no data, so
// a damaged count would never meet the end of the stream; 4096 of them pass and the next one
// throws.
void StreamUtil2::CountMissingElement(int& missing) {
  constexpr int kMostMissing = 4096;
  if (++missing > kMostMissing) throw EndOfStreamException(u"A collection is far longer than its data.");
}

void StreamUtil2::WriteIntArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes) {
  WritePacked(stream, array, arrayLengthBytes, "WriteIntArray", StreamUtil::WriteInt);
}

void StreamUtil2::WriteIntArrayAsByteArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes) {
  WritePacked(stream, array, arrayLengthBytes, "WriteIntArrayAsByteArray", [](OutputStream& out, int value) {
    // Only a notice: the value is written all the same, and the array keeps its length.
    if (value > INT8_MAX) Log::Println(u"StreamUtil2.WriteIntArrayAsByteArray : value is out of sbyte range.");
    StreamUtil::WriteByte(out, value);
  });
}

void StreamUtil2::WriteIntArrayAsShortArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes) {
  WritePacked(stream, array, arrayLengthBytes, "WriteIntArrayAsShortArray", StreamUtil::WriteShort);
}

// `arrayLengthBytes` must be the width the array was written with. The stream doesn't record it,
// and a wrong one shifts everything read afterwards.
Array<int> StreamUtil2::ReadIntArray(InputStream& stream, int arrayLengthBytes) {
  return ReadPacked(stream, arrayLengthBytes, StreamUtil::ReadInt);
}

Array<int> StreamUtil2::ReadIntArrayFromByteArray(InputStream& stream, int arrayLengthBytes) {
  return ReadPacked(stream, arrayLengthBytes, StreamUtil::ReadByte);
}

Array<int> StreamUtil2::ReadIntArrayFromShortArray(InputStream& stream, int arrayLengthBytes) {
  return ReadPacked(stream, arrayLengthBytes, StreamUtil::ReadShort);
}

// {{1, 2}, {3}} is stored as the ints 2, 2, 1, 2, 1, 3: the outer count, then each row with its
// own count. Rows may differ in length.
void StreamUtil2::WriteDoubleIntArray(OutputStream& stream, const Array<Array<int>>& array) {
  WriteCounted(stream, array, WriteInts);
}

void StreamUtil2::WriteTripleIntArray(OutputStream& stream, const Array<Array<Array<int>>>& array) {
  WriteCounted(stream, array, WriteDoubleIntArray);
}

Array<Array<int>> StreamUtil2::ReadDoubleIntArray(InputStream& stream) {
  return ReadCounted(stream, ReadInts).ToArray();
}

Array<Array<Array<int>>> StreamUtil2::ReadTripleIntArray(InputStream& stream) {
  return ReadCounted(stream, ReadDoubleIntArray).ToArray();
}

void StreamUtil2::WriteLongArray(OutputStream& stream, const Array<int64_t>& array) {
  // Null takes a single presence byte, while an empty array takes the byte and a count of 0.
  if (!array) return WriteAbsent(stream);
  WriteList(stream, array, StreamUtil::WriteLong);
}

// Keeps null apart from empty, which ReadLongList does not.
Array<int64_t> StreamUtil2::ReadLongArray(InputStream& stream) {
  return StreamUtil::ReadBoolean(stream) ? ReadCounted(stream, StreamUtil::ReadLong).ToArray() : nullptr;
}

void StreamUtil2::WriteIntList(OutputStream& os, const List<int>& list) { WriteList(os, list, StreamUtil::WriteInt); }

void StreamUtil2::WriteLongList(OutputStream& os, const List<int64_t>& list) {
  WriteList(os, list, StreamUtil::WriteLong);
}

// Same bytes as WriteIntList, in the set's own order of iteration.
void StreamUtil2::WriteIntHashSet(OutputStream& os, const HashSet<int>& set) {
  WriteList(os, set, StreamUtil::WriteInt);
}

void StreamUtil2::WriteList(OutputStream& os, const List<Array<int>>& list) {
  // The lambda fills in the default count width, which a pointer to WriteIntArray could not carry.
  // Each element thus has a 4-byte count and may be null. ReadIntArrayList has to use the same
  // width.
  WriteList(os, list, [](OutputStream& out, const Array<int>& array) { WriteIntArray(out, array); });
}

List<int> StreamUtil2::ReadIntList(InputStream& stream) { return ReadList(stream, StreamUtil::ReadInt); }

List<int64_t> StreamUtil2::ReadLongList(InputStream& stream) { return ReadList(stream, StreamUtil::ReadLong); }

HashSet<int> StreamUtil2::ReadIntHashSet(InputStream& stream) { return HashSet<int>::From(ReadIntList(stream)); }

List<Array<int>> StreamUtil2::ReadIntArrayList(InputStream& stream) {
  return ReadList(stream, [](InputStream& in) { return ReadIntArray(in); });
}

int StreamUtil2::ReadRowId(InputStream& stream, const DataTableBase& table) {
  const int id = StreamUtil::ReadInt(stream);
  CheckRowId(id, table);
  return id;
}

// Public beside ReadRowId so that an id obtained in another way gets the same check.
void StreamUtil2::CheckRowId(int id, const DataTableBase& table) {
  if (!table.Find(id)) throw ArgumentOutOfRangeException(Concat(u"StreamUtil2.ReadRowId : no row ", id));
}

int StreamUtil2::ReadRowIdOrNone(InputStream& stream, const DataTableBase& table) {
  const int id = StreamUtil::ReadInt(stream);
  CheckRowIdOrNone(id, table);
  return id;
}

// Only -1 skips the lookup; other negative ids must name a row like any id.
void StreamUtil2::CheckRowIdOrNone(int id, const DataTableBase& table) {
  constexpr int kNoRow = -1;
  if (id != kNoRow) CheckRowId(id, table);
}

}  // namespace merrow
