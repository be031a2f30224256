#pragma once

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

class AreaData;

// One development area as it lies on the map.
class Area : public Object {
 public:
  explicit Area(const AreaData* areaData);

  // Null for an area without a row, which never opens.
  AreaData* GetAreaData() const;
  bool IsOpened() const;
  bool IsClosed() const { return !IsOpened(); }
  // Unlocks the row without telling the player.
  void Open();

  const List<Location>& Locations() const { return locations_; }
  void AddLocation(const Location& cell) { locations_.Add(cell); }

 private:
  int areaDataId_;
  List<Location> locations_;
};

}  // namespace merrow
