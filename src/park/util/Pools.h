#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// Keeps the arrays handed back to it by length, to rent them out again, the last one first.
template <class T>
class ArrayPool {
 public:
  // Without `inits`, a used array keeps its old contents.
  Array<T> Rent(int size, bool inits) {
    List<Array<T>>& spare = pools_.GetOrAdd(size);
    if (spare.IsEmpty()) return Array<T>(size);
    Array<T> array = spare.TakeLast();
    if (inits) array.Fill(T());
    return array;
  }

  void Return(const Array<T>& array) {
    if (!array.IsNullOrEmpty()) pools_.GetOrAdd(array.Length()).Add(array);
  }

 private:
  Dictionary<int, List<Array<T>>> pools_;
};

// The game's pool of int arrays, for one thread at a time.
class Pools {
 public:
  Pools() = delete;

  static Array<int> RentIntArray(int size, bool inits) {
    ++rentalsCount;
    ++rentalIntArraysCount;
    return intArrayPool_.Rent(size, inits);
  }
  template <std::same_as<int>... Ints>
  static Array<int> RentIntArrayWith(Ints... values) {
    Array<int> array = RentIntArray(sizeof...(values), false);
    int index = 0;
    ((array[index++] = values), ...);
    return array;
  }
  static void Return(const Array<int>& array) {
    ++returnsCount;
    --rentalIntArraysCount;
    intArrayPool_.Return(array);
  }
  static ArrayPool<int>& intArrayPool() { return intArrayPool_; }

  static inline int rentalsCount = 0;
  static inline int returnsCount = 0;
  static inline int rentalIntArraysCount = 0;  // Those that are out.

 private:
  static inline ArrayPool<int> intArrayPool_;
};

}  // namespace merrow
