#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// Maps each key to a list of values in the order they were added: `for (auto& [key, list] : map) ... *list`.
//
// A key's list stays at one address until the key is removed, whatever else is added. A key outlives its last value.
template <class TKey, class TValue>
class MultiDictionary {
 public:
  using SharedValues = Ref<SharedList<TValue>>;

  MultiDictionary() = default;
  MultiDictionary(MultiDictionary&&) = default;
  MultiDictionary& operator=(MultiDictionary&&) = default;

  // The number of keys.
  int Count() const { return dictionary_.Count(); }
  bool ContainsKey(const TKey& key) const { return dictionary_.ContainsKey(key); }
  List<TKey> Keys() const { return dictionary_.Keys(); }
  List<SharedValues> Values() const { return dictionary_.Values(); }

  // Throws for an absent key.
  List<TValue>& operator[](const TKey& key) const { return *dictionary_[key]; }
  // The key's list, or an empty one.
  const List<TValue>& GetOrEmpty(const TKey& key) const {
    static const List<TValue> kNone;
    const SharedValues* values = dictionary_.Find(key);
    return values ? **values : kNone;
  }
  // Null for an absent key. Whoever keeps the list sees it empty once the key is removed.
  SharedValues TryGetValue(const TKey& key) const { return dictionary_.GetOrDefault(key); }

  void Add(const TKey& key, TValue value) {
    SharedValues& values = dictionary_.GetOrAdd(key);
    if (!values) values = New<SharedList<TValue>>();
    values->Add(std::move(value));
  }
  void Set(const TKey& key, SharedValues values) { dictionary_.Set(key, std::move(values)); }

  bool Remove(const TKey& key) {
    const SharedValues values = TryGetValue(key);
    if (values) values->Clear();
    return dictionary_.Remove(key);
  }
  // Removes the first equal value.
  template <class U = TValue>
  bool Remove(const TKey& key, const U& value) {
    const SharedValues values = TryGetValue(key);
    return values && values->Remove(value);
  }
  void Clear() {
    for (const auto& entry : dictionary_) entry.second->Clear();
    dictionary_.Clear();
  }

  auto begin() const { return dictionary_.begin(); }
  auto end() const { return dictionary_.end(); }

 private:
  Dictionary<TKey, SharedValues> dictionary_;
};

}  // namespace merrow
