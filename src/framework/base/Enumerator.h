#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "framework/base/Exception.h"

namespace velmo {

// One pass over the elements of a Vector, VList or FastVector. It is also their range-for iterator.
template <class T>
class Enumerator {
 public:
  // Gives the element at a position, or nothing past the end. It throws if its list must not be walked any further.
  using Step = std::function<std::optional<T>(int position)>;

  explicit Enumerator(Step step) : step_(std::move(step)) {}

  // After the last element, a failure or Dispose, every call answers false.
  bool MoveNext() {
    Step step = std::exchange(step_, nullptr);
    std::optional<T> next = step ? step(position_++) : std::nullopt;
    if (!next) return false;
    current_ = std::move(*next);
    step_ = std::move(step);
    return true;
  }
  // The element last reported.
  const T& Current() const { return current_; }
  void Dispose() { step_ = nullptr; }
  void Reset() { throw NotSupportedException(u"An enumerator makes one pass only"); }

  const T& operator*() const { return current_; }
  Enumerator& operator++() {
    MoveNext();
    return *this;
  }
  bool operator==(std::default_sentinel_t) const { return !step_; }

 private:
  Step step_;
  int position_ = 0;
  T current_{};
};

}  // namespace velmo
