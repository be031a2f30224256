#pragma once

#include <iterator>
#include <memory>
#include <vector>

#include "park/tables/BaseData.h"

namespace merrow {

// Walks the rows that exist, in id order, as references.
template <class T>
class RowIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T&;

  RowIterator() = default;
  explicit RowIterator(BaseData* const* at) : at_(at) {}

  T& operator*() const { return static_cast<T&>(**at_); }
  T* operator->() const { return &**this; }
  RowIterator& operator++() {
    ++at_;
    return *this;
  }
  RowIterator operator++(int) { return RowIterator(at_++); }
  bool operator==(const RowIterator&) const = default;

 private:
  BaseData* const* at_ = nullptr;
};

// A master table seen without its row class. A table that is not loaded has no rows.
class DataTableBase {
 public:
  bool IsLoaded() const { return storage_ != nullptr; }
  // The largest id plus one.
  int Length() const { return static_cast<int>(byId_.size()); }
  // The number of rows that exist.
  int Count() const { return static_cast<int>(rows_.size()); }

  // Null for any id that has no row.
  BaseData* Find(int id) const { return static_cast<size_t>(id) < byId_.size() ? byId_[id] : nullptr; }
  // Throws for an id that has no row.
  BaseData& operator[](int id) const {
    CheckIndex(id, Length());
    return Require(byId_[id]);
  }
  RowIterator<BaseData> begin() const { return RowIterator<BaseData>(rows_.data()); }
  RowIterator<BaseData> end() const { return RowIterator<BaseData>(rows_.data() + rows_.size()); }

  // Puts every row back as it was loaded, at the same address.
  void RestoreLoadedRows();

  // The table's blob of a park save: a count, then each row's id, record length and record.
  void WriteRowStates(OutputStream& stream) const;
  // The same, of what the rows share with the system save.
  void WriteSharedRowStates(OutputStream& stream) const;
  // Records of rows that the table no longer has are skipped.
  void ReadRowStates(InputStream& stream);

 protected:
  struct Storage {
    virtual ~Storage() = default;
    virtual void Restore() = 0;
  };

  void WriteRecords(OutputStream& stream,
                    const std::function<void(const BaseData& row, OutputStream& record)>& write) const;
  // Indexes rows given in file order: of two with one id the later wins, and an id below 0 or above 32767 throws.
  void Index(const std::vector<BaseData*>& rows);

  std::unique_ptr<Storage> storage_;
  std::vector<BaseData*> byId_;
  std::vector<BaseData*> rows_;
};

// A master table: `Data::Chip.Find(id)`, `Data::Chip[id]`, `for (ChipData& chip : Data::Chip)`. Rows never move, so
// plain pointers to them stay good for the whole run. Include the row's header to use a table.
template <class T>
class DataTable : public DataTableBase {
 public:
  DataTable() = default;
  explicit DataTable(std::vector<T> rows) {
    auto storage = std::make_unique<Rows>();
    storage->loaded = rows;
    storage->current = std::move(rows);
    std::vector<BaseData*> addresses;
    for (T& row : storage->current) addresses.push_back(&row);
    Index(addresses);
    storage_ = std::move(storage);
  }

  T* Find(int id) const { return static_cast<T*>(DataTableBase::Find(id)); }
  T& operator[](int id) const { return static_cast<T&>(DataTableBase::operator[](id)); }
  RowIterator<T> begin() const { return RowIterator<T>(rows_.data()); }
  RowIterator<T> end() const { return RowIterator<T>(rows_.data() + rows_.size()); }

  // Searches go in id order, and answer null when no row matches.
  template <class Predicate>
  T* FindFirst(Predicate matches) const {
    for (T& row : *this) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }
  template <class Predicate>
  T* FindLast(Predicate matches) const {
    for (auto at = rows_.rbegin(); at != rows_.rend(); ++at) {
      if (T& row = static_cast<T&>(**at); matches(row)) return &row;
    }
    return nullptr;
  }
  template <class Predicate>
  List<T*> Where(Predicate matches) const {
    List<T*> found;
    for (T& row : *this) {
      if (matches(row)) found.Add(&row);
    }
    return found;
  }
  template <class Predicate>
  int CountIf(Predicate matches) const {
    return static_cast<int>(std::count_if(begin(), end(), matches));
  }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return FindFirst(matches) != nullptr;
  }

 private:
  struct Rows : Storage {
    void Restore() override { std::copy(loaded.begin(), loaded.end(), current.begin()); }

    std::vector<T> current;
    std::vector<T> loaded;
  };
};

}  // namespace merrow
