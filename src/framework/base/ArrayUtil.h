#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/base/Exception.h"
#include "framework/base/JObject.h"
#include "framework/base/JTool.h"
#include "framework/base/List.h"

namespace velmo {

struct Rect;

// Negative when x sorts before y, 0 when they are equal.
template <class T>
using CompareMethod = std::function<int64_t(const T& x, const T& y)>;
// Whether the element x matches the key y.
template <class TVal, class TKey>
using EqualsMethod = std::function<bool(const TVal& x, const TKey& y)>;
// Exchanges two positions of the list being sorted, and of whatever is kept beside it.
using ChangeMethod = std::function<void(int x, int y)>;
// Whether a grid cell is empty.
using CheckTrimMethod = std::function<bool(int xi, int yi)>;

// Tools for arrays, and for lists of any kind: Array, List, Vector, VList and FastVector.
// A range is an index and a length, where -1 reaches to the end. Null arrays sort as nothing and are searched in vain.
class ArrayUtil {
  template <class L>
  using Element = typename std::remove_cvref_t<L>::value_type;

 public:
  // Builders leave their argument alone. All but Expand answer null for null.
  template <class T>
  static Array<T> Copy(const Array<T>& ary) {
    return ary ? ary.Clone() : nullptr;
  }
  // Also shrinks.
  template <class T>
  static Array<T> Expand(const Array<T>& ary, int newLength) {
    Array<T> result(newLength);
    std::copy_n(ary.begin(), std::min(ary.Length(), newLength), result.begin());
    return result;
  }
  template <class T>
  static Array<T> Insert(const Array<T>& ary, int index, const std::type_identity_t<T>& item) {
    if (!ary) return nullptr;
    CheckRange(index, 0, ary.Length());
    Array<T> result(ary.Length() + 1);
    *std::copy_n(ary.begin(), index, result.begin()) = item;
    std::copy(ary.begin() + index, ary.end(), result.begin() + index + 1);
    return result;
  }
  template <class T>
  static Array<T> Add(const Array<T>& ary, const std::type_identity_t<T>& item) {
    return Insert(ary, CountOf(ary), item);
  }
  template <class T>
  static Array<T> Remove(const Array<T>& ary, int index) {
    if (!ary) return nullptr;
    CheckIndex(index, ary.Length());
    Array<T> result(ary.Length() - 1);
    std::copy(ary.begin() + index + 1, ary.end(), std::copy_n(ary.begin(), index, result.begin()));
    return result;
  }
  template <class T>
  static T MakeArray(const Array<int>& counts) {
    return JTool::MakeArray<T>(counts);
  }

  template <class L>
  static void Init(L&& ary, const Element<L>& value = {}) {
    for (int i = 0; i < CheckedCountOf(ary); ++i) Put(ary, i, value);
  }
  // By contents. Null equals only null.
  template <class T>
  static bool Equals(const Array<T>& a, const Array<T>& b) {
    return a == b || (a && b && std::equal(a.begin(), a.end(), b.begin(), b.end(), ValueEquals<T>));
  }

  // The first position that matches, or -1. Without `compare`, the natural order decides.
  template <class L>
  static int Search(const L& ary, const Element<L>& key, CompareMethod<Element<L>> compare = nullptr) {
    return Search(ary, key, 0, kToTheEnd, std::move(compare));
  }
  template <class L>
  static int Search(const L& ary, const Element<L>& key, int index, int length,
                    CompareMethod<Element<L>> compare = nullptr) {
    if (RangeLength(ary, index, length) <= 0) return -1;
    if (!compare) compare = GetCompareMethod(ary);
    return Search(ary, key, index, length, [&](const auto& x, const auto& y) -> bool { return compare(x, y) == 0; });
  }
  // These take an EqualsMethod, which is told from a comparison by answering bool.
  template <class L, class Key, class Matches>
  requires std::same_as < std::invoke_result_t < Matches, const Element<L>
  &, const Key& >, bool > static int Search(const L& ary, const Key& key, Matches equals) {
    return Search(ary, key, 0, kToTheEnd, equals);
  }
  template <class L, class Key, class Matches>
  requires std::same_as < std::invoke_result_t < Matches, const Element<L>
  &, const Key& >, bool > static int Search(const L& ary, const Key& key, int index, int length, Matches equals) {
    const int count = RangeLength(ary, index, length);
    for (int i = 0; i < count; ++i) {
      if (equals(At(ary, index + i), key)) return index + i;
    }
    return -1;
  }

  // A stable exchange sort, quadratic in time. Given `change`, the sorts leave every exchange to it.
  template <class L>
  static void Sort(L&& ary, CompareMethod<Element<L>> compare = nullptr, const ChangeMethod& change = nullptr) {
    Sort(ary, 0, kToTheEnd, std::move(compare), change);
  }
  template <class L>
  static void Sort(L&& ary, int index, int length = kToTheEnd, CompareMethod<Element<L>> compare = nullptr,
                   const ChangeMethod& change = nullptr) {
    const int last = index + RangeLength(ary, index, length) - 1;
    if (last < index) return;
    if (!compare) compare = GetCompareMethod(ary);
    for (int i = index; i < last; ++i) {
      for (int j = last; j > i; --j) {
        if (compare(At(ary, j - 1), At(ary, j)) > 0) Exchange(ary, j - 1, j, change);
      }
    }
  }

  // Not stable, but the order that it leaves equal elements in is always the same.
  template <class L>
  static void QuickSort(L&& ary, CompareMethod<Element<L>> compare = nullptr, const ChangeMethod& change = nullptr) {
    QuickSort(ary, 0, kToTheEnd, std::move(compare), change);
  }
  template <class L>
  static void QuickSort(L&& ary, int index, int length = kToTheEnd, CompareMethod<Element<L>> compare = nullptr,
                        const ChangeMethod& change = nullptr) {
    const int last = index + RangeLength(ary, index, length) - 1;
    if (last < index) return;
    if (!compare) compare = GetCompareMethod(ary);
    List<std::pair<int, int>> segments{{index, last}};
    while (!segments.IsEmpty()) {
      const auto [left, right] = segments.TakeLast();
      int distinct = left + 1;
      while (distinct <= right && compare(At(ary, left), At(ary, distinct)) == 0) ++distinct;
      if (distinct > right) continue;

      // The larger of two distinct values leaves something on each side, unless the comparison contradicts itself.
      const Element<L> pivot = At(ary, compare(At(ary, left), At(ary, distinct)) < 0 ? distinct : left);
      const int upper = Partition(ary, left, right, pivot, compare, change);
      if (upper == left || upper > right) throw InvalidOperationException(u"The comparison is not an order");
      segments.Add({upper, right});
      segments.Add({left, upper - 1});
    }
  }

  // Not made repeatable by JRandom::fix_, only by a run seed.
  template <class L>
  static void Shuffle(L&& ary) {
    const std::function<int()> draw = NewShuffleSource();
    for (int i = 0; i < CheckedCountOf(ary); ++i) Change(ary, i, draw() % CountOf(ary));
  }
  // Exchanges two elements.
  template <class L>
  static void Change(L&& list, int index1, int index2) {
    Element<L> first = At(list, index1);
    Put(list, index1, At(list, index2));
    Put(list, index2, std::move(first));
  }

  // An empty array gives the opposite limit of int, the index -1, or no indices.
  static int GetHigh(const Array<int>& ary);
  static int GetLow(const Array<int>& ary);
  static int GetHighIndex(const Array<int>& ary) { return ary.IndexOf(GetHigh(ary)); }
  static int GetLowIndex(const Array<int>& ary) { return ary.IndexOf(GetLow(ary)); }
  static Array<int> GetHighIndices(const Array<int>& ary) { return IndicesOf(ary, GetHigh(ary)); }
  static Array<int> GetLowIndices(const Array<int>& ary) { return IndicesOf(ary, GetLow(ary)); }

  // The smallest rectangle around a grid's occupied cells. With none, the first cell, so that a crop is never empty.
  static Rect GetTrimArea(int width, int height, const CheckTrimMethod& method);

  // The natural orders. Numbers by value, with NaN first and equal to itself, and false before true.
  template <class T>
  static int64_t NaturalOrder(T x, T y) {
    if constexpr (std::is_floating_point_v<T>) {
      if (x != x || y != y) return (x == x) - (y == y);
    }
    return (x > y) - (x < y);
  }
  // Null first, then the collation of the current locale.
  static int64_t CompareTexts(const String& x, const String& y);

 private:
  static constexpr int kToTheEnd = -1;

  template <class L>
  static int CheckedCountOf(const L& list) {
    if constexpr (requires { list.Size(); }) {
      return list.Size();
    } else {
      return static_cast<int>(list.size());
    }
  }
  template <class L>
  static bool IsNull(const L& list) {
    if constexpr (kIsArray<L>) return list.IsNull();
    return false;
  }
  template <class L>
  static int CountOf(const L& list) {
    return IsNull(list) ? 0 : CheckedCountOf(list);
  }
  template <class L>
  static int RangeLength(const L& list, int index, int length) {
    if (IsNull(list)) return 0;
    return length == kToTheEnd ? CountOf(list) - index : length;
  }
  template <class L>
  static decltype(auto) At(const L& list, int index) {
    if constexpr (requires { list.ElementAt(index); }) {
      return list.ElementAt(index);
    } else {
      return list[index];
    }
  }
  template <class L>
  static void Put(L& list, int index, Element<L> value) {
    if constexpr (requires { list.ElementAt(index); }) {
      list.SetElementAt(std::move(value), index);
    } else {
      list[index] = std::move(value);
    }
  }
  template <class L>
  static void Exchange(L& list, int index1, int index2, const ChangeMethod& change) {
    if (change) return change(index1, index2);
    Change(list, index1, index2);
  }

  // Moves what sorts before the pivot to the front, and answers where the rest begins.
  template <class L>
  static int Partition(L& list, int left, int right, const Element<L>& pivot, const CompareMethod<Element<L>>& compare,
                       const ChangeMethod& change) {
    int low = left;
    for (int high = right; low <= high; ++low, --high) {
      while (low <= right && compare(At(list, low), pivot) < 0) ++low;
      while (high >= left && compare(At(list, high), pivot) >= 0) --high;
      if (low > high) break;
      Exchange(list, low, high, change);
    }
    return low;
  }

  // The natural order: that of the element type, or for plain objects that of the first element's boxed value. An
  // element type or a first element without one throws before anything is compared.
  template <class L>
  static CompareMethod<Element<L>> GetCompareMethod([[maybe_unused]] const L& list) {
    using T = Element<L>;
    if constexpr (std::same_as<T, String>) {
      return CompareTexts;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      return NaturalOrder<T>;
    } else if constexpr (requires(const T& x) { x.CompareTo(x); }) {
      return [](const T& x, const T& y) { return x.CompareTo(y); };
    } else if constexpr (std::same_as<T, Ref<Object>>) {
      if (!HasNaturalOrder(At(list, 0))) ThrowNoOrder();
      return CompareObjects;
    } else {
      ThrowNoOrder();
    }
  }

  [[noreturn]] static void ThrowNoOrder();
  static bool HasNaturalOrder(const Ref<Object>& obj);
  // A boxed value sorts after null and compares only with values of its own type. A null x has no order.
  static int64_t CompareObjects(const Ref<Object>& x, const Ref<Object>& y);
  static std::function<int()> NewShuffleSource();
  static Array<int> IndicesOf(const Array<int>& ary, int value);
};

}  // namespace velmo
