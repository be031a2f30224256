/*
 * Keeps a growable list in an open array, with elementCount marking the part in use and bufSize_
 * the number of slots. Additions go through InsertElementAt and single removals through
 * RemoveElementAt, which shift the elements behind the index. ReplaceBuffer and DropBuffer swap
 * the array together with bufSize_, so code that assigns elementData directly must keep the two in
 * agreement. A reference to the old array taken before a swap no longer sees later changes to the
 * list.
 */
#pragma once

#include <algorithm>
#include <concepts>

#include "framework/base/Enumerator.h"
#include "framework/base/JObject.h"
#include "framework/base/JSystem.h"

namespace velmo {

// A list with a public buffer, for loops that run every frame. Reads and writes are checked against the buffer and not
// against the count, and the spare slots keep what was last in them. The Fast searches compare identity only.
template <class T = Ref<Object>>
class FastVector : public JObject {
 public:
  using value_type = T;

  FastVector() = default;
  // A capacity below 1 leaves the buffer null, as the default constructor does.
  explicit FastVector(int initialCapacity, int increment = 2) : capacityIncrement(increment) {
    if (initialCapacity >= 1) ReplaceBuffer(initialCapacity, 0);
  }
  FastVector(const FastVector&) = delete;
  FastVector& operator=(const FastVector&) = delete;

  int capacityIncrement = 2;  // Slots added whenever the buffer is full.
  int elementCount = 0;
  Array<T> elementData;  // Null until the first growth.
  int bufSize_ = 0;

  int Size() const { return elementCount; }
  bool IsEmpty() const { return elementCount == 0; }
  int Capacity() const { return bufSize_; }
  // The buffer grows only as elements arrive.
  void EnsureCapacity(int /*minCapacity*/) {}
  void SetSize(int newSize) {
    // Growing past the buffer or shrinking below the count makes a buffer of exactly newSize
    // slots. Otherwise only the count moves: with 3 elements in 6 slots, SetSize(5) keeps the
    // buffer and brings slots 3 and 4 into use with whatever they hold.
    if (newSize > bufSize_ || newSize < elementCount) ReplaceBuffer(newSize, std::min(elementCount, newSize));
    elementCount = newSize;
  }
  void TrimToSize() {
    if (elementCount == bufSize_) return;
    if (IsEmpty()) return DropBuffer();
    ReplaceBuffer(elementCount, elementCount);
  }

  T ElementAt(int index) const { return elementData[index]; }
  T FirstElement() const { return elementData[0]; }
  T LastElement() const { return elementData[elementCount - 1]; }
  void CopyInto(const Array<T>& anArray) const {
    for (int i = 0; i < elementCount; ++i) anArray[i] = elementData[i];
  }

  // Searches answer -1 for "none".
  bool Contains(const T& elem) const { return IndexOf(elem) >= 0; }
  int IndexOf(const T& elem, int index = 0) const { return ScanUp(elem, index, ValueEquals<T>); }
  int LastIndexOf(const T& elem) const { return LastIndexOf(elem, elementCount - 1); }
  int LastIndexOf(const T& elem, int index) const { return ScanDown(elem, index, ValueEquals<T>); }
  bool ContainsFast(const T& elem) const { return IndexOfFast(elem) >= 0; }
  int IndexOfFast(const T& elem, int index = 0) const { return ScanUp(elem, index, std::equal_to<T>()); }
  int LastIndexOfFast(const T& elem) const { return LastIndexOfFast(elem, elementCount - 1); }
  // The search starts at the given index even if that lies beyond the count, so spare slots can
  // match too.
  int LastIndexOfFast(const T& elem, int index) const { return ScanDown(elem, index, std::equal_to<T>()); }

  void AddElement(T obj) { InsertElementAt(std::move(obj), elementCount); }
  void Add(T obj) { AddElement(std::move(obj)); }
  void InsertElementAt(T obj, int index) {
    CheckRange(index, 0, elementCount);
    // An increment of zero or less still adds one slot. The buffer is full here, so bufSize_ is
    // also the number of elements to keep.
    if (bufSize_ <= elementCount) ReplaceBuffer(bufSize_ + std::max(capacityIncrement, 1), bufSize_);
    // Moves from the end downwards, because going upwards would overwrite elements before they
    // were moved.
    for (int i = elementCount; i > index; --i) elementData[i] = elementData[i - 1];
    elementData[index] = std::move(obj);
    ++elementCount;
  }
  void SetElementAt(T obj, int index) { elementData[index] = std::move(obj); }

  void RemoveElementAt(int index) {
    CheckIndex(index, std::min(elementCount, elementData.Length()));
    [[maybe_unused]] const T removed = std::exchange(elementData[index], T());  // Dies once the vector is whole again.
    --elementCount;
    // The slot after the new end is not cleared: removing index 0 from a, b, c leaves b, c, c with
    // a count of 2.
    for (int i = index; i < elementCount; ++i) elementData[i] = elementData[i + 1];
  }
  void Remove(int index) { RemoveElementAt(index); }
  bool RemoveElement(const T& obj) { return RemoveFound(IndexOf(obj)); }
  bool RemoveElementFast(const T& obj) { return RemoveFound(IndexOfFast(obj)); }
  // Left out for int, where it would clash with Remove(int index). There, Remove takes a position,
  // and RemoveElement removes by value.
  bool Remove(const T& obj) requires(!std::same_as<T, int>) { return RemoveElement(obj); }
  // Drops the buffer too.
  void RemoveAllElements() {
    // The vector is emptied before the old elements are released, so a destructor that comes back
    // to it finds it empty and consistent. Filling also clears the array for anyone who still
    // shares it.
    const Array<T> dropped = elementData;
    DropBuffer();
    if (dropped) dropped.Fill(T());
  }
  void RemoveAll() { RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }
  // Keeps the buffer, and everything in it, for the next filling.
  void RemoveAllElementsKeep() { elementCount = 0; }

  String ToString() const override { return Concat(JObject::ToString(), u":size=", bufSize_); }

  // Changes during a walk go unnoticed.
  Enumerator<T> GetEnumerator() const {
    // The size is asked for at every step, so elements appended during the walk are visited as
    // well.
    return Enumerator<T>([vector = Ref(this)](int position) -> std::optional<T> {
      if (position >= vector->Size()) return std::nullopt;
      return vector->ElementAt(position);
    });
  }
  // The increment loads the first element. For an empty vector it ends the pass, so the result
  // equals end() at once.
  Enumerator<T> begin() const { return ++GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  void ReplaceBuffer(int slots, int kept) {
    // The new array is allocated and filled before any field changes, so a failure up to that
    // point leaves the vector as it was. `kept` must fit both arrays.
    const Array<T> buffer(slots);
    if (kept > 0) JSystem::Arraycopy(elementData, 0, buffer, 0, kept);
    bufSize_ = slots;
    elementData = buffer;
  }

  void DropBuffer() {
    elementCount = 0;
    bufSize_ = 0;
    elementData = nullptr;
  }

  bool RemoveFound(int index) {
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }

  template <class Matches>
  int ScanUp(const T& elem, int start, Matches matches) const {
    for (int i = start; i < elementCount; ++i) {
      if (matches(elem, elementData[i])) return i;
    }
    return -1;
  }

  template <class Matches>
  int ScanDown(const T& elem, int start, Matches matches) const {
    // A negative start gives -1 without touching the buffer, which is how LastIndexOf works on an
    // empty vector whose buffer is null.
    for (int i = start; i >= 0; --i) {
      if (matches(elem, elementData[i])) return i;
    }
    return -1;
  }
};

}  // namespace velmo
