#pragma once

#include <mutex>

#include "framework/base/Dictionary.h"

namespace velmo {

// The objects of a class that are in use, oldest first. It does not keep them alive, and any thread may use it.
template <class T>
class LiveObjects {
 public:
  static void Add(T& object) {
    const std::lock_guard lock(Get().mutex);
    Get().objects.Set(&object, WeakRef<T>(&object));
  }

  static void Remove(T& object) {
    const std::lock_guard lock(Get().mutex);
    Get().objects.Remove(&object);
  }

  static List<Ref<T>> All() {
    List<Ref<T>> all;
    const std::lock_guard lock(Get().mutex);
    for (const auto& [address, object] : Get().objects) {
      if (Ref<T> alive = object.Lock()) all.Add(std::move(alive));
    }
    return all;
  }

 private:
  struct Table {
    std::mutex mutex;
    Dictionary<const T*, WeakRef<T>> objects;
  };

  static Table& Get() {
    static Table& table = *new Table;  // Never destroyed: objects in other statics still leave it.
    return table;
  }
};

}  // namespace velmo
