/*
 * Static queries that hand their work to List, to Lib or to one another and leave the caller's
 * list as it was. Those that yield a list build a new one. Random and Shuffle advance Lib's shared
 * sequence, so calling them alters later draws.
 */
#pragma once

#include <numeric>

#include "park/util/Lib.h"

namespace merrow {

// Queries over a List. The random ones draw from Lib's sequence.
struct IntExtensions {
  static bool IsAny(int source, const Array<int>& values) { return values.Contains(source); }
  // An empty list sums to 0. The total is kept in an int and must fit in one.
  static int Sum(const List<int>& source) { return std::accumulate(source.begin(), source.end(), 0); }

  template <class T, class Predicate>
  static int Count(const List<T>& source, Predicate predicate) {
    return static_cast<int>(std::count_if(source.begin(), source.end(), predicate));
  }
  // Over objects of any class, each of which must be a T.
  template <class T, class Predicate>
  requires std::derived_from<T, Object>
  static int Count(const List<Ref<Object>>& source, Predicate predicate) {
    // T cannot be deduced from the list, so the caller names it. The cast list then goes to the
    // overload above.
    return Count(Select(source, Cast<T, Object>), predicate);
  }
  template <class T, class Action>
  static void ForEach(const List<T>& source, Action action) {
    // The action gets a copy of each element, so assigning to its parameter does not change the
    // list.
    for (T element : source) action(element);
  }

  // For no match these give -1 and the default value.
  template <class T, class Predicate>
  static int IndexOf(const List<T>& source, Predicate predicate) {
    return source.FindIndex(predicate);
  }
  template <class T, class Predicate>
  static T Search(const List<T>& source, Predicate predicate) {
    // A match that equals the default value, such as 0, looks like no match; IndexOf tells them
    // apart.
    return source.Find(predicate);
  }

  template <class T, class Selector>
  static List<std::invoke_result_t<Selector&, const T&>> Select(const List<T>& source, Selector selector) {
    List<std::invoke_result_t<Selector&, const T&>> results;
    for (const T& element : source) results.Add(selector(element));
    return results;
  }
  template <class T, class Predicate>
  static List<T> Where(const List<T>& source, Predicate predicate) {
    return source.Where(predicate);
  }
  template <class T>
  static List<T> Concat(List<T> source, const List<T>& dst) {
    // The list was passed by value, so only the copy grows: {1, 2} and {3} give {1, 2, 3}.
    source.AddRange(dst);
    return source;
  }

  template <class T>
  static T Random(const List<T>& source) {
    return Lib::RandomElement(source);
  }
  template <class T>
  static List<T> Shuffle(const List<T>& source) {
    return Lib::Shuffle(source);
  }
};

}  // namespace merrow
