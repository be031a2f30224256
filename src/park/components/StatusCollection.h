#pragma once

#include <array>

#include "framework/data/ISerializable.h"
#include "park/components/Status.h"
#include "park/util/Merrow.h"

namespace merrow {

class CharaData;

// The eight statuses of a visitor, in the order of their kinds.
class StatusCollection {
 public:
  static constexpr int kCount = 8;
  // Photo and Happiness are count-downs; the other six send a visitor somewhere.
  using Needs = std::array<Status, kCount - 2>;

  StatusCollection() = default;
  explicit StatusCollection(const CharaData& charaData);

  Status& operator[](StatusType type) { return statuses_[IndexOf(type)]; }
  const Status& operator[](StatusType type) const { return statuses_[IndexOf(type)]; }
  int AddValue(StatusType type, int v) { return (*this)[type].AddValue(v); }
  int SubValue(StatusType type, int v) { return (*this)[type].SubValue(v); }
  // The lowest value first; equal ones keep the order of their kinds.
  Needs SortInAscending() const;

  auto begin() { return statuses_.begin(); }
  auto end() { return statuses_.end(); }
  auto begin() const { return statuses_.begin(); }
  auto end() const { return statuses_.end(); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  static size_t IndexOf(StatusType type) {
    CheckIndex(static_cast<int>(type), kCount);
    return static_cast<size_t>(static_cast<int>(type));
  }

  std::array<Status, kCount> statuses_;
};

}  // namespace merrow
