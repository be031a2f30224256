#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "framework/base/Failure.h"

namespace velmo {

// A shared, nullable array of fixed length with checked access. Copying the handle shares the elements; Clone copies
// them. `Array<int>(3)` is three zeros, `Array<int>{3}` is one 3, and `Array<int>()` or `{}` is null.
template <class T>
class Array {
 public:
  using value_type = T;

  constexpr Array() = default;
  constexpr Array(std::nullptr_t) {}
  template <std::integral Size>
  explicit Array(Size length)
      : Array(Build(length, [length](T* to) { std::uninitialized_value_construct_n(to, length); })) {}
  Array(int length, const T& value)
      : Array(Build(length, [&](T* to) { std::uninitialized_fill_n(to, length, value); })) {}
  Array(std::initializer_list<T> items) : Array(From(items)) {}
  Array(const Array& other) : block_(other.block_) {
    if (block_) block_->count.fetch_add(1, std::memory_order_relaxed);
  }
  Array(Array&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ~Array() {
    if (block_ && block_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy(block_);
  }
  Array& operator=(Array other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }

  static Array Empty() { return Array(0); }
  // A new array of plain values that are left as they are, for a caller who writes every one before reading it.
  template <std::integral Size>
  static Array ForOverwrite(Size length)
    requires std::is_trivially_default_constructible_v<T>
  {
    return Build(length, [](T*) {});
  }
  // A new array with the items of any sized range.
  template <class Range>
  static Array From(const Range& items) {
    const auto length = std::size(items);
    return Build(length, [&](T* to) { std::uninitialized_copy_n(std::begin(items), length, to); });
  }

  bool IsNull() const { return block_ == nullptr; }
  bool IsNullOrEmpty() const { return !block_ || block_->length == 0; }
  explicit operator bool() const { return block_ != nullptr; }
  bool operator==(std::nullptr_t) const { return block_ == nullptr; }
  // Identity, not contents: see SequenceEqual.
  bool operator==(const Array& other) const { return block_ == other.block_; }

  // Everything below throws on a null array.
  int Length() const { return Require(block_).length; }
  T& operator[](int index) const {
    CheckIndex(index, Length());
    return Items(block_)[index];
  }
  T* Data() const { return Items(&Require(block_)); }
  std::span<T> Span() const { return {Data(), size()}; }
  std::span<T> Span(int start, int count) const {
    CheckRange(start, count, Length());
    return {Data() + start, static_cast<size_t>(count)};
  }

  // Drops the elements from `length` on, for every handle to this array; the memory stays with it until it goes.
  void Truncate(int length) const {
    Block& block = Require(block_);
    CheckRange(0, length, block.length);
    std::destroy(Items(&block) + length, Items(&block) + block.length);
    block.length = length;
  }

  Array Clone() const { return From(Span()); }
  Array Slice(int start, int count) const { return From(Span(start, count)); }
  void Fill(const T& value) const { std::fill(begin(), end(), value); }
  int IndexOf(const T& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  bool SequenceEqual(const Array& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

  T* begin() const { return Data(); }
  T* end() const { return Data() + Length(); }
  size_t size() const { return static_cast<size_t>(Length()); }

 private:
  // The elements follow the block in the same allocation.
  struct alignas(std::max_align_t) Block {
    std::atomic<int> count;
    int length;
  };

  static T* Items(Block* block) { return reinterpret_cast<T*>(block + 1); }

  template <class Size, class Construct>
  static Array Build(Size length, Construct construct) {
    if (static_cast<uint64_t>(length) > INT32_MAX) ThrowNegativeSize(static_cast<int64_t>(length));
    auto* block = new (::operator new(sizeof(Block) + sizeof(T) * static_cast<size_t>(length))) Block{1, 0};
    Array array;
    array.block_ = block;  // Frees the block if an element's constructor throws.
    construct(Items(block));
    block->length = static_cast<int>(length);
    return array;
  }

  [[gnu::noinline]] static void Destroy(Block* block) {
    std::destroy_n(Items(block), block->length);
    ::operator delete(block);
  }

  Block* block_ = nullptr;
};

using Bytes = Array<uint8_t>;

}  // namespace velmo
