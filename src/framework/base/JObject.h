#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>

#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

// A class's name without its namespace, enclosing class or template arguments.
String SimpleClassName(const std::type_info& type);
// A class's name as the compiler spells it.
String FullClassName(const std::type_info& type);

// An object with an equality, a hash and a text of its own. The defaults go by identity.
class JObject : public Object {
 public:
  virtual bool Equals(const Object* obj) const { return obj == this; }
  virtual int GetHashCode() const { return static_cast<int>(reinterpret_cast<uintptr_t>(this) / alignof(JObject)); }
  virtual String ToString() const { return FullClassName(typeid(*this)); }
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Equality as the type itself understands it: a JObject is asked, other objects go by identity, and values by ==.
template <class T>
bool ValueEquals(const T& asked, const T& other) {
  if constexpr (kIsRef<T>) {
    if (asked == other) return true;
    const auto* own = dynamic_cast<const JObject*>(asked.Identity());
    return own && own->Equals(other.Identity());
  } else {
    return asked == other;
  }
}

// A value held as an object. It never changes.
template <class T>
class Boxed : public JObject {
 public:
  Boxed(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  bool Equals(const Object* obj) const override {
    if constexpr (std::equality_comparable<T>) {
      const auto* other = dynamic_cast<const Boxed*>(obj);
      return other && other->value_ == value_;
    } else {
      return obj == this;
    }
  }
  int GetHashCode() const override {
    if constexpr (std::is_integral_v<T>) {
      return static_cast<int>(value_);
    } else if constexpr (std::is_default_constructible_v<std::hash<T>>) {
      return static_cast<int>(std::hash<T>()(value_));
    } else {
      return 0;
    }
  }
  String ToString() const override {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, String>) {
      return Concat(value_);
    } else {
      return FullClassName(typeid(T));
    }
  }

 private:
  T value_;
};

}  // namespace velmo
