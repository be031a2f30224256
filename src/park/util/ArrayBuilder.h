#pragma once

#include "framework/base/JSystem.h"
#include "park/util/Merrow.h"

namespace merrow {

// A fixed buffer that is filled by appending.
template <class T>
class ArrayBuilder {
 public:
  static constexpr int MAX_BUFFER_SIZE = 256;

  ArrayBuilder& Append(T element) {
    if (index_ >= MAX_BUFFER_SIZE) throw IndexOutOfRangeException(u"Out of buffer range.");
    buffer_[index_++] = std::move(element);
    return *this;
  }
  // An array that is too short throws, and stays as it is.
  void CopyArrayTo(const Array<T>& array) const { JSystem::Arraycopy(buffer_, 0, array, 0, index_); }
  void Reset() { index_ = 0; }

 private:
  int index_ = 0;
  Array<T> buffer_ = Array<T>(MAX_BUFFER_SIZE);
};

}  // namespace merrow
