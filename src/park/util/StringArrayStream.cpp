/*
 * Splits a line into cells once, then hands them out through a single forward position, which
 * every getter shares. Scalars parse the next cell; lists go through GetList, GetElements and
 * GetElement, which call each other to follow the nesting of the array type. Reads must come in
 * column order, and Init must precede them.
 */
#include "park/util/StringArrayStream.h"

#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/JShort.h"

namespace merrow {

void StringArrayStream::Init(const String& line, const String& separator) {
  // Trailing CRs would otherwise stick to the last cell and spoil a number there. A line with
  // nothing left has no cells at all, rather than one empty cell.
  int length = line.Length();
  while (!verbatim_ && length > 0 && line[length - 1] == u'\r') --length;
  stream_ = length == 0 ? Array<String>::Empty() : line.Substring(0, length).Split(separator);
  pos_ = 0;
}

void StringArrayStream::Close() {
  stream_ = nullptr;
  pos_ = 0;
}

int StringArrayStream::GetInt() { return JInteger::ParseInt(NextCell()); }

int16_t StringArrayStream::GetShort() { return JShort::ParseShort(NextCell()); }

int64_t StringArrayStream::GetLong() { return JLong::ParseLong(NextCell()); }

// Past the end the position stays put, and the verbatim reader goes on to NextCell, which fails
// there.
String StringArrayStream::GetString() { return verbatim_ || pos_ < stream_.Length() ? NextCell() : u""; }

template <class T>
T StringArrayStream::GetElement() {
  if constexpr (std::is_same_v<T, int8_t>) {
    return GetByte();
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return GetShort();
  } else if constexpr (std::is_same_v<T, int>) {
    return GetInt();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return GetLong();
  } else if constexpr (std::is_same_v<T, String>) {
    return GetString();
  } else {
    // An inner list starts with its own count. For an int double array the cells 2, 1, 5, 2, 6, 7
    // give {{5}, {6, 7}}.
    return GetElements<typename T::value_type>(GetInt());
  }
}

// Each element takes at least one cell, even a nested list, whose count is a cell. So a count
// above the cells that remain can't be met: at position 1 of 3 cells, a count of 3 throws.
template <class T>
Array<T> StringArrayStream::GetElements(int count) {
  // Only texts can be read past the last cell. Anything else would fail there, so it fails before it is allocated.
  if constexpr (!std::is_same_v<T, String>) CheckRange(pos_, count, stream_.Length());
  Array<T> elements(count);
  for (T& element : elements) element = GetElement<T>();
  return elements;
}

template <class T>
Array<T> StringArrayStream::GetList() {
  const int count = GetInt();
  // A count of 0 gives an empty array, not null.
  return count < 0 ? nullptr : GetElements<T>(count);
}

Array<int8_t> StringArrayStream::GetByteArray() { return GetList<int8_t>(); }
Array<int> StringArrayStream::GetIntArray() { return GetList<int>(); }
Array<int16_t> StringArrayStream::GetShortArray() { return GetList<int16_t>(); }
Array<String> StringArrayStream::GetStringArray() { return GetList<String>(); }
Array<Array<int>> StringArrayStream::GetIntDoubleArray() { return GetList<Array<int>>(); }
Array<Array<int16_t>> StringArrayStream::GetShortDoubleArray() { return GetList<Array<int16_t>>(); }
Array<Array<int64_t>> StringArrayStream::GetLongDoubleArray() { return GetList<Array<int64_t>>(); }
Array<Array<Array<int>>> StringArrayStream::GetIntTripleArray() { return GetList<Array<Array<int>>>(); }

}  // namespace merrow
