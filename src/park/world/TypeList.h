#pragma once

#include <type_traits>

namespace merrow {

// The position of T among the types that follow it, none of which need be complete.
template <class T, class... Listed>
constexpr int PlaceInList() {
  static_assert((std::is_same_v<std::remove_const_t<T>, Listed> || ...), "The type is not in its table.");
  constexpr bool matches[] = {std::is_same_v<std::remove_const_t<T>, Listed>...};
  int place = 0;
  while (!matches[place]) ++place;
  return place;
}

}  // namespace merrow
