/*
 * Orders texts and boxed objects, finds the extremes of int arrays, measures the occupied part of
 * a grid and makes the random source for shuffles. The sort and search templates ask
 * HasNaturalOrder about the first element before they take CompareObjects, and both run the same
 * chain of boxed types.
 */
#include "framework/base/ArrayUtil.h"

#include <optional>

#include "framework/base/JRandom.h"
#include "framework/data/Rect.h"
#include "platform/Encoding.h"

namespace velmo {
namespace {

// The first of `count` lines that has an occupied cell, counting from one end; -1 when none has.
template <class IsEmpty>
int FirstOccupiedLine(int count, int cells, bool fromFarEnd, IsEmpty isEmpty) {
  for (int i = 0; i < count; ++i) {
    const int line = fromFarEnd ? count - 1 - i : i;
    for (int cell = 0; cell < cells; ++cell) {
      if (!isEmpty(line, cell)) return line;
    }
  }
  return -1;
}

// The order of x, when it holds a boxed V, against y; nothing when it does not.
template <class V>
std::optional<int64_t> CompareBoxed(const Object* x, const Object* y) {
  const auto* own = dynamic_cast<const Boxed<V>*>(x);
  if (!own) return std::nullopt;
  if (!y) return 1;
  const auto* other = dynamic_cast<const Boxed<V>*>(y);
  if (!other) throw ArgumentException(u"Values of different types have no order");
  if constexpr (std::same_as<V, String>) {
    return ArrayUtil::CompareTexts(own->Value(), other->Value());
  } else {
    return ArrayUtil::NaturalOrder(own->Value(), other->Value());
  }
}

template <class... V>
std::optional<int64_t> CompareAnyBoxed(const Object* x, const Object* y) {
  std::optional<int64_t> order;
  // An optional that holds 0 still counts as true, so the fold stops at the one type that x holds,
  // even when the values are equal.
  static_cast<void>(((order = CompareBoxed<V>(x, y)) || ...));
  return order;
}

std::optional<int64_t> CompareOrderedBoxes(const Object* x, const Object* y) {
  return CompareAnyBoxed<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                         float, double, String>(x, y);
}

}  // namespace

void ArrayUtil::ThrowNoOrder() { throw Exception(u"比較メソッドを指定してください。"); }

bool ArrayUtil::HasNaturalOrder(const Ref<Object>& obj) {
  return obj && CompareOrderedBoxes(obj.Get(), obj.Get()).has_value();
}

int64_t ArrayUtil::CompareObjects(const Ref<Object>& x, const Ref<Object>& y) {
  const std::optional<int64_t> order = CompareOrderedBoxes(&Require(x.Get()), y.Get());
  if (!order) ThrowNoOrder();
  return *order;
}

// The length is tested first because the standard maximum is undefined for an empty range. A null
// array throws here.
int ArrayUtil::GetHigh(const Array<int>& ary) { return ary.Length() == 0 ? INT32_MIN : std::ranges::max(ary); }

int ArrayUtil::GetLow(const Array<int>& ary) { return ary.Length() == 0 ? INT32_MAX : std::ranges::min(ary); }

Array<int> ArrayUtil::IndicesOf(const Array<int>& ary, int value) {
  List<int> indices;
  for (int i = 0; i < ary.Length(); ++i) {
    if (ary[i] == value) indices.Add(i);
  }
  return indices.ToArray();
}

Rect ArrayUtil::GetTrimArea(int width, int height, const CheckTrimMethod& method) {
  const auto inColumn = [&](int x, int y) { return method(x, y); };
  const auto inRow = [&](int y, int x) { return method(x, y); };
  const int left = FirstOccupiedLine(width, height, false, inColumn);
  // With no occupied column there is no occupied row either, so the search ends here. A 4 by 0
  // grid gives a 1 by 0 rectangle.
  if (left < 0) return Rect(0, 0, std::clamp(width, 0, 1), std::clamp(height, 0, 1));
  const int right = FirstOccupiedLine(width, height, true, inColumn);
  const int top = FirstOccupiedLine(height, width, false, inRow);
  const int bottom = FirstOccupiedLine(height, width, true, inRow);
  // Both edges are inclusive, hence the 1: occupied columns 2 to 4 give a width of 3.
  return Rect(left, top, right - left + 1, bottom - top + 1);
}

int64_t ArrayUtil::CompareTexts(const String& x, const String& y) {
  // A null x against a text gives 0 - 1 = -1, and two nulls give 0.
  if (x.IsNull() || y.IsNull()) return y.IsNull() - x.IsNull();
  return Encoding::Collate(x.View(), y.View());
}

std::function<int()> ArrayUtil::NewShuffleSource() {
  // The generator lives in the closure, so successive calls continue one sequence.
  return [random = SubtractiveRandom()]() mutable { return random.Next(); };
}

}  // namespace velmo
