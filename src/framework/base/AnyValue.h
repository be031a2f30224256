#pragma once

#include <any>
#include <type_traits>

#include "framework/base/JObject.h"

namespace velmo {

// A value of any type, or null, on its way to or from a member that is reached by name.
class AnyValue {
 public:
  // Whether a type has a null: objects, texts and arrays do.
  template <class T>
  static constexpr bool kNullable = kIsRef<T> || requires(const T& value) {
    value.IsNullOrEmpty();
  };

  AnyValue() = default;
  AnyValue(std::nullptr_t) {}
  template <size_t N>
  AnyValue(const char16_t (&literal)[N]) : value_(String(literal)) {}
  template <class T>
  AnyValue(const T& value) {
    if constexpr (kNullable<T>) {
      if (value == T()) return;
    }
    value_ = Stored<T>(value);
  }

  bool IsNull() const { return !value_.has_value(); }

  // False for null.
  template <class T>
  bool Is() const {
    const auto* held = std::any_cast<Stored<T>>(&value_);
    if constexpr (kIsRef<T>) return held && dynamic_cast<decltype(T().Get())>(held->Get());
    return held != nullptr;
  }

  // Null stays null where T has one. Anything else that is not a T throws.
  template <class T>
  T To() const {
    if (IsNull()) {
      if constexpr (kNullable<T>) return T();
      ThrowNullReference();
    }
    if (!Is<T>()) ThrowInvalidCast();
    const auto& held = *std::any_cast<Stored<T>>(&value_);
    if constexpr (kIsRef<T>) {
      return T(static_cast<decltype(T().Get())>(held.Get()));
    } else {
      return held;
    }
  }

 private:
  template <class T>
  using Stored = std::conditional_t<kIsRef<T>, Ref<Object>, T>;

  std::any value_;
};

}  // namespace velmo
