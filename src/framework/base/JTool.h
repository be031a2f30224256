/*
 * Builds nested arrays by recursion, one level of the array type for each count.
 */
#pragma once

#include <span>

#include "framework/base/Array.h"
#include "framework/base/Exception.h"

namespace velmo {

template <class T>
inline constexpr bool kIsArray = false;
template <class T>
inline constexpr bool kIsArray<Array<T>> = true;

// Makes nested arrays.
class JTool {
 public:
  JTool() = delete;

  // `MakeArray<Array<Array<int>>>({2, 3})` is two arrays of three zeros. Levels without a count stay null.
  template <class T>
  static T MakeArray(const Array<int>& counts) {
    return counts.IsNullOrEmpty() ? T() : MakeLevel<T>(counts.Span());
  }

 private:
  template <class T>
  static T MakeLevel(std::span<const int> counts) {
    // Checked at each level as it is reached, so with {0, -1} the second count is never looked at.
    if (counts[0] < 0) throw ArgumentOutOfRangeException(u"An array cannot have a negative length.");
    T level(counts[0]);
    using Element = typename T::value_type;
    // Ends the recursion at compile time; counts beyond the type's depth are ignored.
    if constexpr (kIsArray<Element>) {
      // The last count fills no further level: {2} for Array<Array<int>> gives two null inner
      // arrays.
      if (counts.size() == 1) return level;
      for (Element& element : level) element = MakeLevel<Element>(counts.subspan(1));
    }
    return level;
  }
};

}  // namespace velmo
