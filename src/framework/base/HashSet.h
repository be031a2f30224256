#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "framework/base/List.h"
#include "framework/base/OrderedTable.h"

namespace velmo {

// A set in insertion order. It is a value, like List. Items may be removed during a walk.
template <class T, class Hash = std::hash<T>>
class HashSet {
 public:
  using value_type = T;

  HashSet() = default;
  HashSet(std::initializer_list<T> items) { AddRange(items); }
  template <class Range>
  static HashSet From(const Range& items) {
    HashSet set;
    set.AddRange(items);
    return set;
  }

  int Count() const { return table_.Count(); }
  bool IsEmpty() const { return Count() == 0; }
  bool Contains(const T& item) const { return table_.Find(item) != nullptr; }

  // Answers whether the item was new.
  bool Add(T item) {
    if (Contains(item)) return false;
    table_.Append(std::move(item));
    return true;
  }
  template <class Range>
  void AddRange(const Range& items) {
    for (const auto& item : items) Add(item);
  }
  bool Remove(const T& item) { return table_.Remove(item); }
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    const int before = Count();
    for (const T& item : table_) {
      if (matches(item)) Remove(item);
    }
    return before - Count();
  }
  void Clear() { table_.Clear(); }

  List<T> ToList() const { return List<T>::From(*this); }

  auto begin() const { return table_.begin(); }
  auto end() const { return table_.end(); }
  size_t size() const { return static_cast<size_t>(Count()); }

 private:
  detail::OrderedTable<T, T, std::identity, Hash> table_;
};

}  // namespace velmo
