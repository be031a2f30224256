/*
 * Stores a record made of five arrays, one of them of nested records, copies it deeply and turns
 * it into bytes and back. The bytes hold a section count, then for each section its type, its size
 * and its items; nested records are length-prefixed blocks of the same form. Writing runs from
 * ToByteArray through WriteSections to Write, loading from Load through LoadSections to
 * ReadSection. Loading merges into the arrays already there, so what a record holds beforehand
 * shapes the result.
 */
#include "framework/data/Property.h"

#include "framework/base/ScopeGuard.h"
#include "framework/base/StringEx.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

// Saves nest two or three deep. The limit keeps damaged input from exhausting the stack.
constexpr int kMaxDepth = 100;

// Null and empty stay distinct in a copy. Saved bytes do not keep the difference, since both are
// written as size 0.
template <class T>
Array<T> CopyOrNull(const Array<T>& array) {
  return array ? array.Clone() : nullptr;
}

template <class T>
int LengthOrZero(const Array<T>& array) {
  return array ? array.Length() : 0;
}

// About the length of a record's bytes, so that its stream is made large enough once instead of growing through a
// save's megabytes. Texts count at their longest in UTF-8. Null entries, which the writer refuses, count as empty.
int64_t PackedSizeHint(const Property& record) {
  constexpr int64_t kHeader = sizeof(int32_t), kSectionHeader = 2 * sizeof(int32_t), kCount = sizeof(int32_t);
  constexpr int64_t kMostUtf8PerUnit = 3;
  // An empty record gives 4 + 5 * 8 = 44. Two ints add 8, and a text of 3 UTF-16 units adds 4 + 9
  // = 13.
  int64_t size = kHeader + Property::TYPE_END * kSectionHeader;
  size += LengthOrZero(record.ints) * int64_t{sizeof(int32_t)} + LengthOrZero(record.lngs) * int64_t{sizeof(int64_t)};
  for (int i = 0; i < LengthOrZero(record.strs); ++i)
    size += kCount + kMostUtf8PerUnit * std::ssize(record.strs[i].View());
  for (int i = 0; i < LengthOrZero(record.bins); ++i) size += kCount + LengthOrZero(record.bins[i]);
  for (int i = 0; i < LengthOrZero(record.pros); ++i) {
    size += kCount + (record.pros[i] ? PackedSizeHint(*record.pros[i]) : 0);
  }
  return size;
}

// Reads `size` items over the array's entries. `read` gets an entry to replace, or null for an item that is dropped.
template <class T, class ReadItem>
void Merge(Array<T>& array, int size, ReadItem read) {
  if (array) {
    // An array already there keeps its length. With 3 entries and 5 items, the last 2 are read and
    // dropped, which keeps the stream in step; with 2 items, the third entry keeps its old value.
    for (int i = 0; i < size; ++i) read(i < array.Length() ? &array[i] : nullptr);
    return;
  }
  if (size < 0) ThrowNegativeSize(size);
  // A new array grows as its items arrive, so a damaged count costs no memory.
  List<T> items;
  // Runs on an exception too, so the items read before a failure stay in the record.
  const ScopeGuard keepWhatWasRead([&] { array = items.ToArray(); });
  for (int i = 0; i < size; ++i) {
    T item{};
    read(&item);
    items.Add(std::move(item));
  }
}

template <class T>
void Store(T* entry, T value) {
  // The value has been read from the stream by now, even when there is no entry to take it.
  if (entry) *entry = std::move(value);
}

}  // namespace

String PropertyBase::GetTypeTag(int type) {
  static const String kTags[TYPE_END] = {u"pro", u"int", u"lng", u"str", u"bin"};
  return type >= 0 && type < TYPE_END ? kTags[type] : nullptr;
}

Property::Property(const Array<Ref<Property>>& pros, const Array<int>& ints, const Array<int64_t>& lngs,
                   const Array<String>& strs, const Array<Bytes>& bins) {
  SetData(ints);
  SetData(lngs);
  SetData(strs);
  SetData(bins);
  SetData(pros);
}

Property::Property(const Property& property)
    : Property(property.pros, property.ints, property.lngs, property.strs, property.bins) {}

// Null gives an empty record, so copying an array of records turns its null entries into empty
// ones.
Property::Property(const Ref<Property>& property) : Property(property ? Property(*property) : Property()) {}

void Property::SetData(const Array<Ref<Property>>& data) {
  pros = CopyOrNull(data);
  for (int i = 0; i < LengthOrZero(pros); ++i) pros[i] = New<Property>(pros[i]);
}

void Property::SetData(const Array<int>& data) { ints = CopyOrNull(data); }

void Property::SetData(const Array<int64_t>& data) { lngs = CopyOrNull(data); }

void Property::SetData(const Array<String>& data) { strs = CopyOrNull(data); }

void Property::SetData(const Array<Bytes>& data) {
  bins = CopyOrNull(data);
  // Each block is cloned too, so a change to its bytes shows in one record alone.
  for (int i = 0; i < LengthOrZero(bins); ++i) bins[i] = CopyOrNull(bins[i]);
}

int Property::Size(int type) const {
  const int sizes[TYPE_END] = {LengthOrZero(pros), LengthOrZero(ints), LengthOrZero(lngs), LengthOrZero(strs),
                               LengthOrZero(bins)};
  return type >= 0 && type < TYPE_END ? sizes[type] : 0;
}

void Property::DisposeBin() {
  // The array keeps its length, so Size is unchanged and each block is written as an empty one.
  if (bins) bins.Fill(Bytes::Empty());
}

Ref<Property> Property::ToProperty() const { return New<Property>(*this); }

Bytes Property::ToByteArray() const {
  ByteArrayOutputStream os(static_cast<int>(std::min<int64_t>(PackedSizeHint(*this), INT32_MAX)));
  ToByteArray(os);
  return os.TakeByteArray();
}

void Property::ToByteArray(OutputStream& os) const {
  WriteSections(os, [&](int type) { Write(os, type); });
}

void Property::ToByteArray(ByteArrayOutputStream& os, const BinWriter& writeBin) const {
  WriteSections(os, [&](int type) { type == TYPE_BIN ? WriteBins(os, writeBin) : Write(os, type); });
}

template <class WriteItems>
void Property::WriteSections(OutputStream& os, WriteItems writeItems) const {
  StreamUtil::WriteInt(os, TYPE_END);
  // Types without items are written as well, so the section count is the same for each record.
  for (int type = 0; type < TYPE_END; ++type) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    writeItems(type);
  }
}

void Property::WriteBins(ByteArrayOutputStream& os, const BinWriter& writeBin) const {
  constexpr int kLengthBytes = sizeof(int32_t);
  for (int i = 0; i < Size(TYPE_BIN); ++i) {
    // The length is not known until writeBin has run, so a 0 holds its place and is overwritten.
    // If it stands at 40 and the stream ends at 64, the length is 64 - 40 - 4 = 20. This needs
    // writeBin to do no more than append.
    const int64_t lengthAt = os.Size();
    StreamUtil::WriteInt(os, 0);
    writeBin(i, os);
    ByteArrayOutputStream length(kLengthBytes);
    StreamUtil::WriteInt(length, static_cast<int>(os.Size() - lengthAt - kLengthBytes));
    os.Overwrite(lengthAt, length.Contents());
  }
}

void Property::Write(OutputStream& os, int type) const {
  const int size = Size(type);
  for (int i = 0; i < size; ++i) {
    switch (type) {
      case TYPE_PRO:
        // The child is packed as a whole first, since its length goes before its bytes.
        StreamUtil::Write(os, pros[i]->ToByteArray(), true);
        break;
      case TYPE_INT:
        StreamUtil::WriteInt(os, ints[i]);
        break;
      case TYPE_LNG:
        StreamUtil::WriteLong(os, lngs[i]);
        break;
      case TYPE_STR:
        if (strs[i].IsNull()) throw ArgumentNullException(Concat(u"Property.Write : strs[", i, u']'));
        StreamUtil::Write(os, StringEx::GetBytes(strs[i]), true);
        break;
      case TYPE_BIN:
        StreamUtil::Write(os, bins[i], true);
        break;
    }
  }
}

void Property::Load(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

void Property::Load(InputStream& stream) { LoadSections(stream, false, 0); }

void Property::Load_iOS_OLD(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load_iOS_OLD(stream);
}

void Property::Load_iOS_OLD(InputStream& stream) { LoadSections(stream, true, 0); }

void Property::Read(InputStream& stream, int type, int size) { ReadSection(stream, type, size, 0); }

void Property::LoadSections(InputStream& stream, bool mayEndEarly, int depth) {
  // The outermost record has depth 0, so 100 levels of children load and the next one throws.
  if (depth > kMaxDepth) throw IllegalFileException(u"Property.Load : nested too deeply");
  const int count = StreamUtil::ReadInt(stream);
  for (int i = 0; i < count; ++i) {
    // Checked between sections only; nested records are loaded without this allowance.
    if (mayEndEarly && stream.Available() < 1) return;
    const int type = StreamUtil::ReadInt(stream);
    const int size = StreamUtil::ReadInt(stream);
    ReadSection(stream, type, size, depth);
  }
}

void Property::ReadSection(InputStream& stream, int type, int size, int depth) {
  switch (type) {
    case TYPE_PRO:
      return Merge(pros, size, [&](Ref<Property>* entry) {
        ByteArrayInputStream block(StreamUtil::Read(stream, true));
        // The child starts as a copy of the entry, so values its block lacks are kept, and the
        // entry is replaced only once the child has loaded. An item beyond the array is still
        // parsed, then dropped.
        const Ref<Property> child = entry ? New<Property>(*entry) : New<Property>();
        child->LoadSections(block, false, depth + 1);
        Store(entry, child);
      });
    case TYPE_INT:
      return Merge(ints, size, [&](int* entry) { Store(entry, StreamUtil::ReadInt(stream)); });
    case TYPE_LNG:
      return Merge(lngs, size, [&](int64_t* entry) { Store(entry, StreamUtil::ReadLong(stream)); });
    case TYPE_STR:
      return Merge(strs, size, [&](String* entry) {
        const Bytes block = StreamUtil::Read(stream, true);
        if (entry) *entry = StringUtil::GetString(block);
      });
    case TYPE_BIN:
      return Merge(bins, size, [&](Bytes* entry) { Store(entry, StreamUtil::Read(stream, true)); });
  }
}

}  // namespace velmo
