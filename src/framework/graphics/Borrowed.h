#pragma once

#include <cstddef>

#include "framework/base/Ref.h"

namespace velmo {

// An argument that may be absent and is only looked at during the call. It accepts a Ref, a reference, a pointer or
// null alike, so that drawing code passes what it has.
template <class T>
class Borrowed {
 public:
  Borrowed(std::nullptr_t = nullptr) {}
  Borrowed(T* object) : object_(object) {}
  Borrowed(T& object) : object_(&object) {}
  template <class U>
  requires std::is_same_v<std::remove_const_t<T>, U> Borrowed(const Ref<U>& object) : object_(object.Get()) {}

  T* Get() const { return object_; }
  T& operator*() const { return Require(object_); }
  T* operator->() const { return &Require(object_); }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace velmo
