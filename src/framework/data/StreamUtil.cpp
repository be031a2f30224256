/*
 * Turns streams of bytes into numbers, blocks, texts and counts, and back. The number readers all
 * go through ReadNumber, and with it FillExactly, which throws when the input runs short; texts
 * are built on the block readers, and those on the numbers. Version marks put a version on the
 * stream that the returned object takes off again. The fix-ups of a load wait in a static list
 * shared by the whole program, with a stack beside it for nested loads.
 */
#include "framework/data/StreamUtil.h"

#include <array>
#include <bit>
#include <vector>

#include "framework/app/CommonControl.h"
#include "framework/app/IApplication.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

constexpr int kNullLength = -1;
constexpr int kNoId = -1;
constexpr int kChunkSize = 1024;
constexpr std::array<uint8_t, 3> VersionCodeMark = {'V', 'E', 'R'};
// Data that merely happens to begin with the bytes of the mark is told apart by the number after
// them, which must not exceed this.
constexpr uint32_t kMaxVersion = 1000;

// Neither list has a lock, so loads must not overlap on different threads.
List<StreamUtil::FinalDeserialize> finalDeserializer_;
List<List<StreamUtil::FinalDeserialize>> finalDeserializeStack_;

[[noreturn]] void ThrowEnd(int64_t requested, int64_t obtained) {
  throw EOFException(Concat(u"request[", requested, u"] read[", obtained, u']'));
}

// Answers how much of the buffer was filled before the stream ended.
size_t Fill(InputStream& stream, std::span<uint8_t> buffer) {
  size_t obtained = 0;
  // A single Read may deliver less than asked without being at the end, so only a count of zero or
  // less stops the loop.
  while (obtained < buffer.size()) {
    const int count = stream.Read(buffer.subspan(obtained));
    if (count <= 0) break;
    obtained += count;
  }
  return obtained;
}

void FillExactly(InputStream& stream, std::span<uint8_t> buffer) {
  if (const size_t obtained = Fill(stream, buffer); obtained < buffer.size()) ThrowEnd(buffer.size(), obtained);
}

// Memory is taken a chunk at a time, as the bytes arrive.
std::vector<uint8_t> ReadUpTo(InputStream& stream, size_t limit) {
  std::vector<uint8_t> bytes;
  std::array<uint8_t, kChunkSize> chunk;
  while (bytes.size() < limit) {
    // Asks for no more than is still wanted, so bytes past the limit stay in the stream: a limit
    // of 1500 takes at most 1024, then the rest.
    const int count = stream.Read(std::span(chunk).first(std::min(chunk.size(), limit - bytes.size())));
    if (count <= 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  return bytes;
}

template <class T, std::endian kOrder = std::endian::big>
T ReadNumber(InputStream& stream) {
  std::array<uint8_t, sizeof(T)> bytes;
  FillExactly(stream, bytes);
  // The bytes 00 00 01 02 read as an int give 258 in big-endian order and 33619968 in
  // little-endian order, whatever the machine's own order is.
  if (std::endian::native != kOrder) std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

// Consumes the mark only when it is a valid one.
int ReadVersionMark(InputStream& stream) {
  auto mark = VersionCodeMark;
  // A mark takes 7 bytes, 3 for the letters and 4 for the version. With fewer left there can be
  // none, and trying would throw at the end of old data.
  if (stream.Available() < static_cast<int>(mark.size() + sizeof(int))) return 0;
  stream.Mark(mark.size());
  FillExactly(stream, mark);
  if (mark == VersionCodeMark) {
    // Read as unsigned, so a negative number counts as too large and the mark is rejected.
    const uint32_t version = StreamUtil::ReadUnsignedInt(stream);
    if (version <= kMaxVersion) return static_cast<int>(version);
  }
  stream.Reset();
  return 0;
}

}  // namespace

bool StreamUtil::ReadBoolean(InputStream& stream) { return ReadByte(stream) == 1; }
int8_t StreamUtil::ReadByte(InputStream& stream) { return ReadNumber<int8_t>(stream); }
uint8_t StreamUtil::ReadUnsignedByte(InputStream& stream) { return ReadNumber<uint8_t>(stream); }
int16_t StreamUtil::ReadShort(InputStream& stream) { return ReadNumber<int16_t>(stream); }
int16_t StreamUtil::ReadShortLE(InputStream& stream) { return ReadNumber<int16_t, std::endian::little>(stream); }
uint16_t StreamUtil::ReadUnsignedShort(InputStream& stream) { return ReadNumber<uint16_t>(stream); }
int StreamUtil::ReadInt(InputStream& stream) { return ReadNumber<int>(stream); }
int StreamUtil::ReadIntLE(InputStream& stream) { return ReadNumber<int, std::endian::little>(stream); }
uint32_t StreamUtil::ReadUnsignedInt(InputStream& stream) { return ReadNumber<uint32_t>(stream); }
int64_t StreamUtil::ReadLong(InputStream& stream) { return ReadNumber<int64_t>(stream); }
int64_t StreamUtil::ReadLongLE(InputStream& stream) { return ReadNumber<int64_t, std::endian::little>(stream); }
uint64_t StreamUtil::ReadUnsignedLong(InputStream& stream) { return ReadNumber<uint64_t>(stream); }
float StreamUtil::ReadFloat(InputStream& stream) { return ReadNumber<float>(stream); }
double StreamUtil::ReadDouble(InputStream& stream) { return ReadNumber<double>(stream); }
// A stored 12345 gives 1.2345.
float StreamUtil::ReadFloat_iOS_OLD(InputStream& stream) { return static_cast<float>(ReadInt(stream)) / 10000.0f; }

void StreamUtil::Write(OutputStream& os, const Bytes& data, bool size) {
  // Null is stored as -1 and an empty block as 0, so the two stay distinct when read back.
  if (size) WriteInt(os, data ? data.Length() : kNullLength);
  if (size && !data) return;
  if (data.Length() > 0) os.Write(data);
}

Bytes StreamUtil::Read(InputStream& stream, bool size) {
  return size ? Read(stream, ReadInt(stream)) : Bytes::From(ReadUpTo(stream, INT32_MAX));
}

Bytes StreamUtil::Read(InputStream& stream, int size) {
  if (size == kNullLength) return nullptr;
  // The full array is allocated up front only when the stream reports that many bytes. Otherwise
  // it grows with what arrives.
  if (size <= stream.Available()) return Read(stream, Bytes(size), size);
  // Either the length is damaged or the stream cannot tell what it holds.
  const std::vector<uint8_t> bytes = ReadUpTo(stream, size);
  if (std::ssize(bytes) < size) ThrowEnd(size, bytes.size());
  return Bytes::From(bytes);
}

// Fills the first `size` bytes of `buf`, leaves the rest as they were and returns the same array.
// A size of -1 reads nothing.
Bytes StreamUtil::Read(InputStream& stream, const Bytes& buf, int size) {
  if (size == kNullLength) return nullptr;
  FillExactly(stream, buf.Span(0, size));
  return buf;
}

void StreamUtil::WriteString(OutputStream& os, const String& data) {
  // Only collects the text. What is stored stays untranslated, and ReadString translates it on
  // loading, so a save can follow a change of language.
  if (Config::SAVEDATA_LOCALIZE) WriteTranslate(data);
  if (data.IsNull()) return WriteInt(os, kNullLength);
  // Its UTF-8 bytes, after their count.
  const std::string utf8 = data.ToUtf8();
  // Counts bytes, not characters: "é" is stored as 2, then C3 A9.
  WriteInt(os, static_cast<int>(utf8.size()));
  if (!utf8.empty()) os.Write(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

String StreamUtil::ReadString(InputStream& stream) {
  const Bytes bytes = Read(stream, true);
  if (!bytes) return nullptr;
  const String text = StringUtil::GetString(bytes);
  return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

void StreamUtil::WriteCount(OutputStream& os, int count, int width) {
  if (width == 8) return WriteLong(os, count);
  // The limit itself is refused, so one byte holds counts up to 126 and two bytes up to 32766. The
  // -1 for null passes. A width other than 1, 2 or 8 is treated as 4, here and in ReadCount.
  const int limit = width == 1 ? INT8_MAX : width == 2 ? INT16_MAX : INT32_MAX;
  if (count >= limit) throw ArgumentException(Concat(u"StreamUtil.WriteArray : out of range ", count, u" >= ", limit));
  if (width == 1) return WriteByte(os, count);
  if (width == 2) return WriteShort(os, count);
  WriteInt(os, count);
}

int StreamUtil::ReadCount(InputStream& stream, int width) {
  const int64_t count = width == 1   ? ReadByte(stream)
                        : width == 2 ? ReadShort(stream)
                        : width == 8 ? ReadLong(stream)
                                     : ReadInt(stream);
  // Only -1 is a valid negative count; it is passed on for the caller to take as null.
  if (count < kNullLength) throw ArgumentOutOfRangeException(Concat(u"StreamUtil.ReadArray : count ", count));
  // Possible only with a width of 8. No array can be that long, so it is reported like input that
  // ended early.
  if (count > INT32_MAX) ThrowEnd(count, stream.Available());
  return static_cast<int>(count);
}

// Rows past the end of the stream read as null and consume nothing, so only a limit stops a damaged count of them.
void StreamUtil::CheckMissingRows(InputStream& stream, int rows) {
  // ReadArray passes the rows still to come. At the end of the stream up to 256 of them are
  // accepted as null, and 257 throw.
  constexpr int kMaxMissingRows = 256;
  if (rows > kMaxMissingRows && stream.Available() <= 0) ThrowEnd(rows, 0);
}

void StreamUtil::WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data) {
  WriteBoolean(os, data.IsNull());
  if (!data) return;
  // The rows {1, 2} and {} follow the flag byte as the ints 2, 2, 1, 2, 0, which makes 21 bytes in
  // all.
  WriteInt(os, data.Length());
  for (const Array<int>& row : data) {
    WriteInt(os, row.Length());
    for (const int value : row) WriteInt(os, value);
  }
}

void StreamUtil::WriteId(OutputStream& os, const Ref<Object>& data) {
  // The id -1 is kept for null, and ReadObjectById turns it back without asking the common
  // control.
  WriteInt(os, data ? IApplication::GetCurrentApp().GetCommonControl()->ToId(data) : kNoId);
}

Ref<Object> StreamUtil::ReadObjectById(InputStream& stream) {
  const int id = ReadInt(stream);
  return id == kNoId ? nullptr : IApplication::GetCurrentApp().GetCommonControl()->FromId(id);
}

void StreamUtil::VersionObject::Dispose() {
  // The pointer is cleared with the pop, so the destructor does not pop a second time after an
  // explicit Dispose.
  if (stream_) std::exchange(stream_, nullptr)->PopVersion();
}

// The code must lie between 0 and 1000, or ReadVersion will not recognize the mark. The returned
// object holds no stream, and disposing of it does nothing.
StreamUtil::VersionObject StreamUtil::WriteVersion(OutputStream& stream, int code) {
  stream.Write(std::span<const uint8_t>(VersionCodeMark));
  WriteInt(stream, code);
  return VersionObject();
}

StreamUtil::VersionObject StreamUtil::ReadVersion(InputStream& stream) {
  // A version is pushed even when no mark is found. Each object thus pops exactly what it pushed,
  // and nested data without a mark is not read under the version around it.
  stream.PushVersion(ReadVersionMark(stream));
  return VersionObject(&stream);
}

void StreamUtil::ClearFinalDeserialize() { finalDeserializer_.Clear(); }

void StreamUtil::AddFinalDeserialize(FinalDeserialize method) {
  // Refused here, where the caller is still known, rather than when the list runs.
  if (!method) throw ArgumentNullException();
  finalDeserializer_.Add(std::move(method));
}

void StreamUtil::ExecuteFinalDeserialize() {
  // By value, since a fix-up may add more and move the list.
  for (FinalDeserialize method : finalDeserializer_) method();
  finalDeserializer_.Clear();
}

// Sets the outer load's fix-ups aside and starts an empty list, so the nested load runs only its
// own.
void StreamUtil::PushFinalDeserialize() { finalDeserializeStack_.Add(std::exchange(finalDeserializer_, {})); }

void StreamUtil::PopFinalDeserialize() {
  // Without a matching push nothing happens, and waiting fix-ups stay unrun.
  if (finalDeserializeStack_.IsEmpty()) return;
  // The nested fix-ups run before the outer list comes back, since restoring it overwrites theirs.
  // If one throws, the outer list remains on the stack.
  ExecuteFinalDeserialize();
  finalDeserializer_ = finalDeserializeStack_.TakeLast();
}

}  // namespace velmo
