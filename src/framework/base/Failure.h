#pragma once

#include <cstdint>

// The checks of the vocabulary types raise through these, so that their inline fast paths stay small.
namespace velmo {

[[noreturn, gnu::cold]] void ThrowNullReference();
[[noreturn, gnu::cold]] void ThrowIndexOutOfRange(int64_t index, int64_t length);
[[noreturn, gnu::cold]] void ThrowNegativeSize(int64_t size);
[[noreturn, gnu::cold]] void ThrowKeyNotFound();
[[noreturn, gnu::cold]] void ThrowDuplicateKey();
[[noreturn, gnu::cold]] void ThrowInvalidCast();
[[noreturn, gnu::cold]] void ThrowDivideByZero();

// Raises unless 0 <= index < length.
constexpr void CheckIndex(int index, int length) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(length)) ThrowIndexOutOfRange(index, length);
}

// Raises unless `count` items from `start` lie within `length` items.
constexpr void CheckRange(int start, int count, int length) {
  if (start < 0 || start > length) ThrowIndexOutOfRange(start, length);
  if (count < 0 || count > length - start) ThrowIndexOutOfRange(int64_t{start} + count, length);
}

// What a pointer that must not be null points to.
template <class T>
T& Require(T* pointer) {
  if (!pointer) ThrowNullReference();
  return *pointer;
}

}  // namespace velmo
