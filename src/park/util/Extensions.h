/*
 * Collects static templates for clamping numbers, testing membership, filling arrays, and looking
 * up, moving or picking elements. Whether a collection can be null is found out at compile time by
 * asking whether it has IsNull, and CountOf turns a null list into a count of 0 on which the
 * tolerant lookups rest. Sequences that cannot be indexed are first copied into a List and then
 * handed to IListExtension. The array fillers change the array they are given and return it, so
 * calls can be chained.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

#include "park/util/Merrow.h"
#include "park/util/Random.h"

// Small operations on numbers and collections. A list is an Array or a List alike, and every random pick takes one draw
// from math::Random.
namespace merrow {

struct EnumExtension {
  // `IsAny(type, {ChipType::Road, ChipType::Passage})`, or any collection of values.
  template <class T, class Values = std::initializer_list<T>>
  static constexpr bool IsAny(T source, const Values& values) {
    // Searches from the front and compares with ==. An empty set of values gives false.
    return std::find(values.begin(), values.end(), source) != values.end();
  }
};

template <class Number>
struct NumberExtension {
  // The lower bound is tested first. NaN stays NaN.
  static constexpr Number Clamp(Number source, Number min, Number max) {
    // With bounds the wrong way round, the lower one wins only for a source below it: Clamp(5, 10,
    // 3) gives 10, but Clamp(12, 10, 3) gives 3.
    return source < min ? min : ClampMax(source, max);
  }
  static constexpr Number ClampMax(Number source, Number max) { return source > max ? max : source; }
  static constexpr Number ClampMin(Number source, Number min) { return source < min ? min : source; }
};

using FloatExtension = NumberExtension<float>;

struct IntExtension : NumberExtension<int>, EnumExtension {
  template <class Values = std::initializer_list<int>>
  static constexpr bool IsNone(int source, const Values& values) {
    // An empty set of values gives true.
    return !IsAny(source, values);
  }
};

struct ArrayExtension {
  // Two nulls are equal.
  static bool EqualElements(const Array<int>& source, const Array<int>& dist) {
    // The first comparison settles two nulls. The null tests then guard SequenceEqual, so one null
    // against an array gives false.
    return source == dist || (source && dist && source.SequenceEqual(dist));
  }

  template <class T>
  static Array<T> Init(Array<T> source) {
    source.Fill(T());
    return source;
  }

  // Both put a new object in every element, and then call `made(index, object)` or `made(row, column, object)`.
  template <class T>
  static Array<Ref<T>> Alloc1(Array<Ref<T>> source,
                              const std::type_identity_t<std::function<void(int, T&)>>& made = {}) {
    // A null array skips the loop and is returned as it came. Each object is stored before `made`
    // runs, so the callback can already reach it through the array.
    for (int i = 0; source && i < source.Length(); ++i) {
      source[i] = New<T>();
      if (made) made(i, *source[i]);
    }
    return source;
  }
  template <class T>
  static Array<Array<Ref<T>>> Alloc(Array<Array<Ref<T>>> source,
                                    const std::type_identity_t<std::function<void(int, int, T&)>>& made = {}) {
    for (int row = 0; source && row < source.Length(); ++row) {
      // Without this test Alloc1 would pass over a null row silently. Only a null outer array is
      // accepted.
      if (!source[row]) ThrowNullReference();
      // The returned row is dropped, so this relies on a copied Array sharing its elements with
      // the one it was copied from.
      Alloc1(source[row], [&](int column, T& element) {
        if (made) made(row, column, element);
      });
    }
    return source;
  }

  // Null and empty throw.
  template <class Items>
  static typename Items::value_type Random(const Items& array) {
    return math::Random::Pick(array);
  }
};

struct IListExtension {
  // A null list has no elements, except for IsEmpty, which throws.
  template <class Items>
  static int CountOf(const Items& list) {
    // Types without IsNull, such as std::span, skip the test when compiled and go straight to
    // size().
    if constexpr (requires { list.IsNull(); }) {
      if (list.IsNull()) return 0;
    }
    return static_cast<int>(list.size());
  }
  template <class Items>
  static bool IsEmpty(const Items& list) {
    return list.size() == 0;
  }
  template <class Items>
  static bool IsNotEmpty(const Items& list) {
    return CountOf(list) > 0;
  }
  template <class Items>
  static bool IsNullOrEmpty(const Items& list) {
    return CountOf(list) == 0;
  }

  // Lookups that accept any index.
  template <class Items>
  static std::optional<typename Items::value_type> TryGetValue(const Items& list, int index) {
    // A null list counts 0, so every index is out of range and the list itself is never read.
    if (index < 0 || index >= CountOf(list)) return std::nullopt;
    return list[index];
  }
  template <class Items>
  static typename Items::value_type GetValueOrDefault(const Items& list, int index,
                                                      typename Items::value_type defaultValue = {}) {
    return index >= 0 && index < CountOf(list) ? list[index] : defaultValue;
  }

  // -1 when it is absent.
  template <class Items, class T>
  static int IndexOf(const Items& list, const T& element) {
    // With duplicates, the lowest index is given.
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
  }

  // Null and empty throw.
  template <class Items>
  static typename Items::value_type Random(const Items& list) {
    if constexpr (requires { list.IsNull(); }) {
      // Tested before the emptiness, so that null and empty raise different exceptions.
      if (list.IsNull()) throw NullReferenceException(u"source is null.");
    }
    if (IsEmpty(list)) throw InvalidOperationException(u"source length is 0.");
    return list[math::Random::Rand(CountOf(list))];
  }
  template <class Items>
  static typename Items::value_type RandomOrDefault(const Items& list, typename Items::value_type defaultValue = {}) {
    // The default is returned without drawing, so an empty list leaves the random sequence where
    // it was.
    return IsNullOrEmpty(list) ? defaultValue : Random(list);
  }

  // Answers whether it was added.
  template <class T>
  static bool AddIfNotContains(List<T>& list, std::type_identity_t<T> item) {
    if (list.Contains(item)) return false;
    list.Add(std::move(item));
    return true;
  }

  // An index outside the list changes nothing. An absent item is inserted.
  template <class T>
  static void Move(List<T>& list, int index, std::type_identity_t<T> item) {
    // The index is checked before the removal, against the full count. In A B C, moving A to 2
    // leaves B C and inserts at 2, its end, which gives B C A. An empty list has no valid index,
    // so nothing is ever inserted into it. `item` is a copy, and so survives the removal even when
    // the caller passed an element of this very list.
    if (index < 0 || index >= list.Count()) return;
    list.Remove(item);
    list.Insert(index, std::move(item));
  }
  template <class T>
  static void MoveForward(List<T>& list, const std::type_identity_t<T>& item) {
    // For the first item the target is -1, which Move ignores.
    Move(list, list.IndexOf(item) - 1, item);
  }
  template <class T>
  static void MoveBackward(List<T>& list, const std::type_identity_t<T>& item) {
    // For the last item the target equals the count, which Move ignores.
    Move(list, list.IndexOf(item) + 1, item);
  }
  template <class T>
  static void MoveFirst(List<T>& list, const std::type_identity_t<T>& item) {
    Move(list, 0, item);
  }
  template <class T>
  static void MoveLast(List<T>& list, const std::type_identity_t<T>& item) {
    Move(list, list.Count() - 1, item);
  }
};

// For anything that a range-for can walk.
struct IEnumerableExtension {
  // Taken from what begin() points at, without const or reference, so a sequence needs no
  // value_type.
  template <class Sequence>
  using ElementOf = std::remove_cvref_t<decltype(*std::declval<const Sequence&>().begin())>;

  template <class Sequence>
  static bool IsEmpty(const Sequence& source) {
    return source.begin() == source.end();
  }

  // Null gives an empty list. A queue is a list whose head is element 0.
  template <class Sequence>
  static List<ElementOf<Sequence>> ToVector(const Sequence& source) {
    if constexpr (requires { source.IsNull(); }) {
      if (source.IsNull()) return {};
    }
    return List<ElementOf<Sequence>>::From(source);
  }
  template <class Sequence>
  static List<ElementOf<Sequence>> ToQueue(const Sequence& source) {
    return ToVector(source);
  }
  template <class Sequence>
  static HashSet<ElementOf<Sequence>> ToHashSet(const Sequence& source) {
    return HashSet<ElementOf<Sequence>>::From(source);
  }

  template <class Sequence>
  static ElementOf<Sequence> RandomOrDefault(const Sequence& source, ElementOf<Sequence> defaultValue = {}) {
    // Copies the whole source, since a sequence need not offer an index or a size.
    return IListExtension::RandomOrDefault(ToVector(source), std::move(defaultValue));
  }

  // A shuffled copy. It draws from a sequence of its own.
  template <class Sequence>
  static List<ElementOf<Sequence>> Shuffle(const Sequence& source) {
    auto items = List<ElementOf<Sequence>>::From(source);
    // Fisher-Yates from the end: each place swaps with itself or one before it, hence i + 1. Three
    // elements take two draws, Rand(3) and Rand(2); the element left at 0 has no partner. Using
    // its own stream keeps shuffles from shifting the picks made through math::Random.
    for (int i = items.Count() - 1; i > 0; --i) {
      std::swap(items[i], items[RandomSource<RandomStream::Shuffles>::Rand(i + 1)]);
    }
    return items;
  }
};

struct IDictionaryExtension {
  template <class K, class V>
  static V GetValue(const Dictionary<K, V>& source, const std::type_identity_t<K>& key,
                    std::type_identity_t<V> defaultValue = {}) {
    return source.GetOrDefault(key, std::move(defaultValue));
  }
  template <class K, class V>
  static V GetValueOrDefault(const Dictionary<K, V>& source, const std::type_identity_t<K>& key,
                             std::type_identity_t<V> defaultValue = {}) {
    return GetValue(source, key, std::move(defaultValue));
  }
  template <class K, class V>
  static bool IsEmpty(const Dictionary<K, V>& source) {
    return source.IsEmpty();
  }
  // Removes the entry and hands its value over.
  template <class K, class V>
  static V Pop(Dictionary<K, V>& source, const std::type_identity_t<K>& key,
               std::type_identity_t<V> defaultValue = {}) {
    // Read before the removal, which would otherwise lose the value. An absent key yields the
    // default.
    V value = GetValue(source, key, std::move(defaultValue));
    source.Remove(key);
    return value;
  }
};

struct NativeArrayExtension {
  template <class T>
  static std::optional<std::remove_const_t<T>> TryGetValue(std::span<T> buffer, int index) {
    // A span of const elements still yields a plain copy, hence the remove_const in the result
    // type.
    return IListExtension::TryGetValue(buffer, index);
  }
};

}  // namespace merrow
