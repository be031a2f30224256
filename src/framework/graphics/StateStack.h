#pragma once

#include <vector>

namespace velmo {

// Saved values of one piece of drawing state. It keeps its storage, so a warmed-up frame allocates nothing.
template <class T>
class StateStack {
 public:
  void Push(const T& value) { values_.push_back(value); }
  // Moves the last saved value into `value`. With nothing saved, leaves it alone and answers false.
  bool Pop(T& value) {
    if (values_.empty()) return false;
    value = values_.back();
    values_.pop_back();
    return true;
  }
  T Top() const { return values_.back(); }
  int Depth() const { return static_cast<int>(values_.size()); }
  bool IsEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  std::vector<T> values_;
};

}  // namespace velmo
