#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "park/util/Merrow.h"

namespace merrow {

// The row of an element that is in no list.
inline constexpr int kNoRow = -1;

// A property of an element, read anew at every draw. It is made from any of:
//
//   12                      a constant
//   &alpha_                 a variable of the screen
//   &names_                 a List or Array with an entry for each row; a row that it lacks reads as 0, false or null
//   [this] { ... }          a function
//   [this](int row) { ... } a function of the row
//
// A Bound<String> also takes numbers, which become their decimal text.
template <class T>
class Bound {
 public:
  Bound() = default;

  template <class U>
  requires(!std::is_pointer_v<U> && std::is_convertible_v<const U&, T> && !std::is_invocable_v<U> &&
           !std::is_invocable_v<U, int>) Bound(const U& constant)
      : constant_(constant) {}

  template <class U>
  requires(!std::is_same_v<U, char16_t>) Bound(const U* variable)
      : read_([variable](int) { return Convert(*variable); }) {}

  template <class U>
  Bound(const List<U>* rows)
      : read_([rows](int row) { return row >= 0 && row < rows->Count() ? Convert((*rows)[row]) : T(); }) {}

  template <class U>
  Bound(const Array<U>* rows)
      : read_([rows](int row) { return *rows && row >= 0 && row < rows->Length() ? Convert((*rows)[row]) : T(); }) {}

  template <std::invocable Function>
  Bound(Function function) : read_([function](int) { return Convert(function()); }) {}

  template <std::invocable<int> Function>
  requires(!std::is_same_v<Function, Bound>) Bound(Function function)
      : read_([function](int row) { return Convert(function(row)); }) {}

  T At(int row) const { return read_ ? read_(row) : constant_; }
  bool IsVariable() const { return static_cast<bool>(read_); }

 private:
  template <class U>
  static T Convert(const U& value) {
    if constexpr (std::is_same_v<T, String> && std::is_arithmetic_v<U>) {
      return Concat(value);
    } else {
      return static_cast<T>(value);
    }
  }

  T constant_{};
  std::function<T(int row)> read_;
};

}  // namespace merrow
