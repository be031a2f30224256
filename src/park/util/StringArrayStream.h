#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// Reads one line of a master table, cell by cell. A column is known only by its place in the order of reads.
//
// A list is its count followed by its elements; a negative count stands for null, which only the outermost list may
// be. A malformed number, or a number past the last cell, throws.
class StringArrayStream {
 public:
  explicit StringArrayStream(const String& line, const String& separator = u"\t") { Init(line, separator); }

  void Init(const String& line, const String& separator);
  void skip() { ++pos_; }
  void Close();

  int GetInt();
  int16_t GetShort();
  int64_t GetLong();
  // The low 8 bits of an int.
  int8_t GetByte() { return static_cast<int8_t>(GetInt()); }
  // The cell "0" is true.
  bool GetBool() { return GetByte() == 0; }
  // Empty once the cells are used up.
  String GetString();
  // The cell "-1" is the enumeration's MAX_ID.
  template <class Enum>
  Enum GetEnum() {
    const int value = GetInt();
    return value == -1 ? Enum::MAX_ID : static_cast<Enum>(value);
  }

  Array<int8_t> GetByteArray();
  Array<int> GetIntArray();
  Array<int16_t> GetShortArray();
  Array<String> GetStringArray();
  Array<Array<int>> GetIntDoubleArray();
  Array<Array<int16_t>> GetShortDoubleArray();
  Array<Array<int64_t>> GetLongDoubleArray();
  Array<Array<Array<int>>> GetIntTripleArray();

 protected:
  struct Verbatim {};
  StringArrayStream(Verbatim, const String& line, const String& separator) : verbatim_(true) { Init(line, separator); }

 private:
  const String& NextCell() { return stream_[pos_++]; }
  template <class T>
  T GetElement();
  template <class T>
  Array<T> GetElements(int count);
  template <class T>
  Array<T> GetList();

  bool verbatim_ = false;
  Array<String> stream_;
  int pos_ = 0;
};

namespace io {

// The same reader without its leniency: it keeps the CRs that end the line, and a text past the last cell throws.
class StringArrayStream : public merrow::StringArrayStream {
 public:
  explicit StringArrayStream(const String& line, const String& separator = u"\t")
      : merrow::StringArrayStream(Verbatim{}, line, separator) {}
};

}  // namespace io

}  // namespace merrow
