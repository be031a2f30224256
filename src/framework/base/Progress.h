#pragma once

#include <atomic>

#include "framework/base/Ref.h"

namespace velmo {

// How far a worker has come, for another thread to show.
class Progress : public Object {
 public:
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }

 private:
  std::atomic<int> value_ = 0;
};

}  // namespace velmo
