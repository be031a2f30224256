/*
 * Wraps a List with a separately tracked capacity and a change counter. Edits check their
 * position, where they take one, and then go through Changed, which raises the counter and hands
 * out the inner list; enumerators compare that counter to notice edits. A new editing method must
 * take the same path, or a walk would carry on over changed data. A change of capacity alone is
 * not counted.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "framework/base/Enumerator.h"
#include "framework/base/JObject.h"
#include "framework/base/List.h"

namespace velmo {

// A growing list under the phone's names. Unlike List, it refuses to be walked on after a change.
// A bad position is an IndexOutOfRangeException and changes nothing.
template <class T>
class VList : public JObject {
 public:
  using value_type = T;

  VList() = default;
  explicit VList(int initialCapacity, int /*capacityIncrement*/ = 0) { SetCapacity(initialCapacity); }
  explicit VList(const Array<T>& list) {
    if (!list) throw ArgumentNullException(u"A list cannot be made from null");
    items_ = List<T>::From(list);
    capacity_ = Size();
  }
  explicit VList(const List<T>& list) : items_(list), capacity_(list.Count()) {}

  int Size() const { return items_.Count(); }
  int Count() const { return Size(); }
  bool IsEmpty() const { return items_.IsEmpty(); }
  // It doubles, from 4, whenever the list is full.
  int Capacity() const { return capacity_; }
  void SetCapacity(int capacity) {
    // This also refuses a negative capacity, since Size is at least 0.
    if (capacity < Size()) ThrowIndexOutOfRange(capacity, Size());
    items_.Reserve(capacity);
    capacity_ = capacity;
  }

  T ElementAt(int index) const { return items_[index]; }
  T Get(int index) const { return items_[index]; }
  T operator[](int index) const { return items_[index]; }
  T FirstElement() const { return items_.First(); }
  T LastElement() const { return items_.Last(); }
  int IndexOf(const T& obj) const {
    return items_.FindIndex([&](const T& item) { return ValueEquals(item, obj); });
  }
  bool Contains(const T& obj) const { return IndexOf(obj) >= 0; }
  Array<T> ToArray() const { return items_.ToArray(); }

  void AddElement(T obj) { InsertElementAt(std::move(obj), Size()); }
  void Add(T obj) { AddElement(std::move(obj)); }
  // `obj` is a copy, so an element of this same list may be passed even though growing can move
  // the storage.
  void InsertElementAt(T obj, int index) {
    // An index equal to Size is allowed and appends. The check precedes the growth, so a bad index
    // leaves the capacity alone too.
    CheckRange(index, 0, Size());
    // A list made from 3 elements starts full, so its first insertion raises the capacity to 6.
    if (Size() == capacity_) SetCapacity(capacity_ == 0 ? kFirstCapacity : capacity_ * 2);
    Changed().Insert(index, std::move(obj));
  }
  void SetElementAt(T obj, int index) {
    CheckIndex(index, Size());
    Changed()[index] = std::move(obj);
  }
  void Set(T obj, int index) { SetElementAt(std::move(obj), index); }
  void RemoveElementAt(int index) {
    CheckIndex(index, Size());
    Changed().RemoveAt(index);
  }
  void Remove(int index) { RemoveElementAt(index); }
  // Removes the first equal element, if any.
  bool RemoveElement(const T& obj) {
    const int index = IndexOf(obj);
    // When nothing matches, the counter stays put and walks in progress remain valid.
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  void RemoveAllElements() { Changed().Clear(); }
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    Changed().Sort(less);
  }

  // A step after a change of the list is an InvalidOperationException.
  Enumerator<T> GetEnumerator() const {
    // The captured Ref keeps the list alive for as long as the enumerator.
    return Enumerator<T>([list = Ref(this), changes = 0](int position) mutable -> std::optional<T> {
      // The counter is read at the first step, so edits between getting the enumerator and that
      // step are allowed.
      if (position == 0) changes = list->changes_;
      // Tested before the end of the list: removing the last element while standing on it throws
      // instead of ending the loop quietly.
      if (changes != list->changes_) throw InvalidOperationException(u"The list was changed while it was walked");
      if (position >= list->Size()) return std::nullopt;
      return list->ElementAt(position);
    });
  }
  // Steps onto the first element, since a new enumerator stands before it.
  Enumerator<T> begin() const { return ++GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  static constexpr int kFirstCapacity = 4;

  List<T>& Changed() {
    ++changes_;
    return items_;
  }

  List<T> items_;
  int capacity_ = 0;
  int changes_ = 0;
};

}  // namespace velmo
