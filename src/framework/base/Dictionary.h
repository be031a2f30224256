#pragma once

#include <initializer_list>
#include <utility>

#include "framework/base/List.h"
#include "framework/base/OrderedTable.h"

namespace velmo {

// A map in insertion order: `for (auto& [key, value] : map)`. It is a value, like List. Entries may be removed during a
// walk. Pointers and references to values hold only until the next key is added.
template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
 public:
  using value_type = std::pair<K, V>;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  int Count() const { return table_.Count(); }
  bool IsEmpty() const { return Count() == 0; }
  bool ContainsKey(const K& key) const { return table_.Find(key) != nullptr; }

  // The value, or null for a missing key.
  V* Find(const K& key) {
    value_type* entry = table_.Find(key);
    return entry ? &entry->second : nullptr;
  }
  const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
  V GetOrDefault(const K& key, V fallback = V()) const {
    const V* value = Find(key);
    return value ? *value : std::move(fallback);
  }
  // Throws for a missing key; it never adds one.
  V& operator[](const K& key) {
    V* value = Find(key);
    if (!value) ThrowKeyNotFound();
    return *value;
  }
  const V& operator[](const K& key) const { return (*const_cast<Dictionary*>(this))[key]; }

  // Throws for a key that is already there.
  V& Add(K key, V value) {
    if (ContainsKey(key)) ThrowDuplicateKey();
    return table_.Append({std::move(key), std::move(value)}).second;
  }
  // Adds or replaces; a replaced entry keeps its place.
  V& Set(K key, V value) {
    if (V* present = Find(key)) return *present = std::move(value);
    return table_.Append({std::move(key), std::move(value)}).second;
  }
  V& GetOrAdd(const K& key) {
    V* present = Find(key);
    return present ? *present : table_.Append({key, V()}).second;
  }
  bool Remove(const K& key) { return table_.Remove(key); }
  void Clear() { table_.Clear(); }

  List<K> Keys() const {
    List<K> keys;
    for (const auto& entry : table_) keys.Add(entry.first);
    return keys;
  }
  List<V> Values() const {
    List<V> values;
    for (const auto& entry : table_) values.Add(entry.second);
    return values;
  }

  auto begin() { return table_.begin(); }
  auto end() { return table_.end(); }
  auto begin() const { return table_.begin(); }
  auto end() const { return table_.end(); }
  size_t size() const { return static_cast<size_t>(Count()); }

 private:
  struct KeyOf {
    const K& operator()(const value_type& entry) const { return entry.first; }
  };

  detail::OrderedTable<K, value_type, KeyOf, Hash> table_;
};

}  // namespace velmo
