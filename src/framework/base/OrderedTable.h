#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/Failure.h"

namespace velmo::detail {

// The hash table under Dictionary and HashSet. Entries lie in insertion order; removal leaves a gap that is closed when
// the table next grows, so removing during a walk is safe. `KeyOf` gives an entry's key.
template <class Key, class Entry, class KeyOf, class Hash>
class OrderedTable {
 public:
  template <class Table, class Item>
  class Cursor {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Cursor() = default;
    Cursor(Table* table, int index) : table_(table), index_(index) { SkipGaps(); }
    Item& operator*() const {
      CheckIndex(index_, table_->SlotCount());
      auto& entry = table_->slots_[index_].entry;
      if (!entry) ThrowKeyNotFound();
      return *entry;
    }
    Item* operator->() const { return &**this; }
    Cursor& operator++() {
      ++index_;
      SkipGaps();
      return *this;
    }
    Cursor operator++(int) {
      Cursor before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Cursor& other) const { return Position() == other.Position(); }

   private:
    int Position() const { return table_ ? std::min(index_, table_->SlotCount()) : 0; }
    void SkipGaps() {
      while (index_ < table_->SlotCount() && !table_->slots_[index_].entry) ++index_;
    }

    Table* table_ = nullptr;
    int index_ = 0;
  };
  using iterator = Cursor<OrderedTable, Entry>;
  using const_iterator = Cursor<const OrderedTable, const Entry>;

  int Count() const { return slots_.empty() ? 0 : count_; }

  const Entry* Find(const Key& key) const {
    const int slot = SlotOf(key);
    return slot == kNone ? nullptr : &*slots_[slot].entry;
  }
  Entry* Find(const Key& key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }

  // The key must not be present.
  Entry& Append(Entry entry) {
    if (slots_.size() >= buckets_.size()) Rebuild();
    const uint32_t hash = HashOf(KeyOf()(entry));
    int& head = buckets_[hash & (buckets_.size() - 1)];
    slots_.push_back({std::move(entry), hash, head});
    head = SlotCount() - 1;
    ++count_;
    return *slots_.back().entry;
  }

  bool Remove(const Key& key) {
    const int slot = SlotOf(key);
    if (slot == kNone) return false;
    int* link = &buckets_[slots_[slot].hash & (buckets_.size() - 1)];
    while (*link != slot) link = &slots_[*link].next;
    *link = slots_[slot].next;
    --count_;
    // Destroyed on return, when the table is whole again.
    [[maybe_unused]] const Entry removed = std::move(*slots_[slot].entry);
    slots_[slot].entry.reset();
    return true;
  }

  void Clear() {
    count_ = 0;
    buckets_.clear();
    // The entries die outside the table, since a destructor may use it; then the table gets its room back.
    std::vector<Slot> removed = std::exchange(slots_, {});
    removed.clear();
    if (slots_.empty()) slots_.swap(removed);
  }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, INT32_MAX}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, INT32_MAX}; }

 private:
  static constexpr int kNone = -1;
  static constexpr size_t kLeastBuckets = 8;

  struct Slot {
    std::optional<Entry> entry;
    uint32_t hash;
    int next;  // In the same bucket.
  };

  // Multiplying spreads the weak hashes of ints and addresses over the buckets.
  static uint32_t HashOf(const Key& key) {
    return static_cast<uint32_t>((uint64_t{Hash()(key)} * 0x9E3779B97F4A7C15u) >> 32);
  }

  int SlotCount() const { return static_cast<int>(slots_.size()); }

  int SlotOf(const Key& key) const {
    if (buckets_.empty()) return kNone;
    const uint32_t hash = HashOf(key);
    int slot = buckets_[hash & (buckets_.size() - 1)];
    while (slot != kNone && !(slots_[slot].hash == hash && KeyOf()(*slots_[slot].entry) == key)) {
      slot = slots_[slot].next;
    }
    return slot;
  }

  void Rebuild() {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.entry; });
    count_ = SlotCount();
    size_t size = kLeastBuckets;
    while (size < slots_.size() * 2) size *= 2;
    buckets_.assign(size, kNone);
    for (int i = 0; i < count_; ++i) slots_[i].next = std::exchange(buckets_[slots_[i].hash & (size - 1)], i);
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int count_ = 0;
};

}  // namespace velmo::detail
