#pragma once

#include <algorithm>

#include "framework/base/Array.h"
#include "framework/base/JSystem.h"
#include "framework/base/Numeric.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;
class OutputStream;

// The slots that an enumeration needs: its highest value plus one. The enumeration lists its members in a function
// beside it: `constexpr auto EnumValues(Season) { return std::array{Season::Spring, Season::Autumn}; }`
template <class T>
constexpr int GetLength() {
  int length = 0;
  for (const T member : EnumValues(T{})) length = std::max(length, Ordinal(member) + 1);
  return length;
}

// Asks an EnumArray to use the caller's array as its storage.
struct AdoptStorage {};

// An array of U with a slot for every value of the enumeration T. Like an Array, it is a handle: Clone copies it.
template <class T, class U>
class EnumArray {
 public:
  EnumArray() = default;
  // Copies what fits.
  explicit EnumArray(const Array<U>& values) {
    std::copy_n(values.begin(), std::min(values.Length(), Length()), begin());
  }
  // Shares the array, whatever its length.
  EnumArray(AdoptStorage, Array<U> values) : ary_(std::move(values)) {}

  U& operator[](int index) const { return ary_[index]; }
  U& operator[](T key) const { return ary_[GetIndex(key)]; }
  int Length() const { return ary_.Length(); }
  int Count() const { return Length(); }
  // Nothing is locked here. Threads that share the storage can key a lock of their own on this.
  bool IsSynchronized() const { return false; }
  const void* SyncRoot() const { return ary_.Data(); }

  EnumArray Clone() const {
    EnumArray copy;
    for (int i = 0; i < Length(); ++i) copy[i] = ary_[i];
    return copy;
  }
  void CopyTo(const Array<U>& array, int index) const { JSystem::Arraycopy(ary_, 0, array, index, Length()); }
  void Clear() { Init(U()); }
  void Init(const U& value) { ary_.Fill(value); }

  U* begin() const { return ary_.begin(); }
  U* end() const { return ary_.end(); }

 protected:
  Array<U> ary_ = Array<U>(GetLength<T>());

 private:
  static int GetIndex(T key) { return Ordinal(key); }
};

namespace detail {

// A count, then the slots. Reading keeps the slots that the data lacks and drops the values that have no slot.
void WriteSlots(OutputStream& stream, const Array<int>& slots);
void WriteSlots(OutputStream& stream, const Array<String>& slots);
void ReadSlots(InputStream& stream, const Array<int>& slots);
void ReadSlots(InputStream& stream, const Array<String>& slots);

}  // namespace detail

// Numbers by enumeration, with a stored form that survives members being added or taken off the end.
template <class T>
class EnumInts : public EnumArray<T, int> {
 public:
  using EnumArray<T, int>::EnumArray;

  void Serialize(OutputStream& stream) const { detail::WriteSlots(stream, this->ary_); }
  void Deserialize(InputStream& stream) { detail::ReadSlots(stream, this->ary_); }
};

// The same for texts.
template <class T>
class EnumStrs : public EnumArray<T, String> {
 public:
  using EnumArray<T, String>::EnumArray;

  void Serialize(OutputStream& stream) const { detail::WriteSlots(stream, this->ary_); }
  void Deserialize(InputStream& stream) { detail::ReadSlots(stream, this->ary_); }
  // The storage itself.
  Array<String> ToArray() const { return this->ary_; }
};

}  // namespace velmo
