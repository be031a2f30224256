#pragma once

#include <utility>

#include "framework/data/ISerializable.h"
#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

// A count for each cell, in the order in which the cells were first counted.
class HeatMap {
 public:
  using Pairs = List<std::pair<Location, int>>;

  void AddNum(const Location& location, int value) { locationToNums_.GetOrAdd(location) += value; }
  int TotalNums() const;
  Pairs EnumeratePairs() const { return Pairs::From(locationToNums_); }
  void Clear() { locationToNums_.Clear(); }
  void Dispose() { Clear(); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  Dictionary<Location, int> locationToNums_;
};

}  // namespace merrow
