#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"

namespace velmo {

// A growing list with checked access. It is a value: a copy has its own elements (SharedList is the shared form).
//
// Iteration goes by index, so a list may change while it is walked: items added at the end are visited, and nothing is
// read out of bounds. A reference to an element does not survive such a change, so take items by value in those loops.
template <class T>
class List {
  // A bool is wrapped, to keep clear of std::vector<bool> and its proxies.
  struct BoolSlot {
    BoolSlot(bool initial = false) : value(initial) {}
    bool value;
  };
  using Slot = std::conditional_t<std::is_same_v<T, bool>, BoolSlot, T>;

  template <class Owner, class Item>
  class Cursor;

 public:
  using value_type = T;
  using iterator = Cursor<List, T>;
  using const_iterator = Cursor<const List, const T>;

  List() = default;
  List(std::initializer_list<T> items) : slots_(items.begin(), items.end()) {}
  template <class Range>
  static List From(const Range& items) {
    List list;
    for (const auto& item : items) list.Add(item);
    return list;
  }

  int Count() const { return static_cast<int>(slots_.size()); }
  bool IsEmpty() const { return slots_.empty(); }
  T& operator[](int index) {
    CheckIndex(index, Count());
    return Data()[index];
  }
  const T& operator[](int index) const {
    CheckIndex(index, Count());
    return Data()[index];
  }
  T& First() { return (*this)[0]; }
  const T& First() const { return (*this)[0]; }
  T& Last() { return (*this)[Count() - 1]; }
  const T& Last() const { return (*this)[Count() - 1]; }

  void Add(T item) { slots_.push_back(std::move(item)); }
  template <class Range>
  void AddRange(const Range& items) {
    List copy = From(items);  // `items` may be this list.
    for (T& item : copy.Span()) Add(std::move(item));
  }
  void Insert(int index, T item) {
    CheckRange(index, 0, Count());
    slots_.insert(slots_.begin() + index, std::move(item));
  }
  // Removes an item and hands it over.
  T TakeAt(int index) {
    T item = std::move((*this)[index]);
    slots_.erase(slots_.begin() + index);
    return item;
  }
  T TakeLast() { return TakeAt(Count() - 1); }
  void RemoveAt(int index) { TakeAt(index); }
  void RemoveRange(int start, int count) {
    CheckRange(start, count, Count());
    const auto first = slots_.begin() + start;
    if constexpr (std::is_trivially_destructible_v<T>) {
      slots_.erase(first, first + count);
    } else {
      // Destroyed once the list is whole again, since a destructor may use it.
      const std::vector<Slot> removed(std::make_move_iterator(first), std::make_move_iterator(first + count));
      slots_.erase(first, first + count);
    }
  }
  // Removes the first equal item, if any.
  template <class U = T>
  bool Remove(const U& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    // Swapping, unlike assigning, destroys nothing while the list is in disorder.
    int kept = 0;
    for (int i = 0; i < Count(); ++i) {
      if (matches(Data()[i])) continue;
      if (kept != i) std::swap(Data()[kept], Data()[i]);
      ++kept;
    }
    const int removed = Count() - kept;
    RemoveRange(kept, removed);
    return removed;
  }
  void Clear() {
    // The items die outside the list, since a destructor may use it; then the list gets its room back.
    std::vector<Slot> removed = std::exchange(slots_, {});
    removed.clear();
    if (slots_.empty()) slots_.swap(removed);
  }
  void Reserve(int capacity) { slots_.reserve(CheckedSize(capacity)); }
  void Resize(int count) { slots_.resize(CheckedSize(count)); }
  void Resize(int count, const T& value) { slots_.resize(CheckedSize(count), value); }

  // Searches answer -1 for "none".
  template <class Predicate>
  int FindIndex(Predicate matches) const {
    for (int i = 0; i < Count(); ++i) {
      if (matches(Data()[i])) return i;
    }
    return -1;
  }
  template <class U = T>
  int IndexOf(const U& item) const {
    return FindIndex([&](const T& candidate) { return candidate == item; });
  }
  template <class U = T>
  bool Contains(const U& item) const {
    return IndexOf(item) >= 0;
  }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return FindIndex(matches) >= 0;
  }
  // The first match, or a default T (null for a Ref or a pointer).
  template <class Predicate>
  T Find(Predicate matches) const {
    const int index = FindIndex(matches);
    return index >= 0 ? Data()[index] : T();
  }
  template <class Predicate>
  List Where(Predicate matches) const {
    List result;
    for (const T& item : *this) {
      if (matches(item)) result.Add(item);
    }
    return result;
  }

  // Sorting is stable.
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    std::stable_sort(Data(), Data() + Count(), less);
  }
  template <class KeyOf>
  void SortBy(KeyOf keyOf) {
    Sort([&](const T& a, const T& b) { return keyOf(a) < keyOf(b); });
  }
  void Reverse() { std::reverse(Data(), Data() + Count()); }

  Array<T> ToArray() const { return Array<T>::From(Span()); }
  bool operator==(const List& other) const { return std::ranges::equal(Span(), other.Span()); }

  // Unchecked views for hot loops and standard algorithms; valid until the list next changes.
  T* Data() { return reinterpret_cast<T*>(slots_.data()); }
  const T* Data() const { return reinterpret_cast<const T*>(slots_.data()); }
  std::span<T> Span() { return {Data(), size()}; }
  std::span<const T> Span() const { return {Data(), size()}; }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, kEnd}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, kEnd}; }
  size_t size() const { return slots_.size(); }

 private:
  static constexpr int kEnd = INT32_MAX;

  // A forward iterator whose end follows the list's current length.
  template <class Owner, class Item>
  class Cursor {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Cursor() = default;
    Cursor(Owner* list, int index) : list_(list), index_(index) {}
    Item& operator*() const { return (*list_)[index_]; }
    Item* operator->() const { return &**this; }
    Cursor& operator++() {
      ++index_;
      return *this;
    }
    Cursor operator++(int) { return {list_, index_++}; }
    bool operator==(const Cursor& other) const { return Position() == other.Position(); }

   private:
    int Position() const { return list_ ? std::min(index_, list_->Count()) : 0; }

    Owner* list_ = nullptr;
    int index_ = 0;
  };

  static size_t CheckedSize(int count) {
    if (count < 0) ThrowNegativeSize(count);
    return static_cast<size_t>(count);
  }

  std::vector<Slot> slots_;
};

// A list that several owners change together, or that may be null: `Ref<SharedList<int>>`.
template <class T>
class SharedList : public Object, public List<T> {
 public:
  SharedList() = default;
  explicit SharedList(List<T> items) : List<T>(std::move(items)) {}
};

}  // namespace velmo
