#pragma once

#include <span>

#include "framework/base/Array.h"
#include "park/util/Merrow.h"

namespace merrow {

// A table of constants that is ready before any code runs. Like Array, it throws for an index outside it.
template <class T, int N>
struct ConstArray {
  using value_type = T;

  constexpr int Length() const { return N; }
  constexpr const T& operator[](int index) const {
    CheckIndex(index, N);
    return items[index];
  }
  Array<T> ToArray() const { return Array<T>::From(items); }

  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }
  constexpr size_t size() const { return N; }

  T items[N];
};

}  // namespace merrow
