#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

// A worker who develops a list of cells, one after the other, and then leaves.
class WorkerComponent : public Component {
 public:
  enum class Equipment { Rammer, ShovelCar, Bulldozer };

  WorkerComponent() = default;
  WorkerComponent(List<Location> locations, Equipment equipment)
      : locations_(std::move(locations)), totalLocationsCount_(locations_.Count()), equipment_(equipment) {}

  // The cells that remain, in working order.
  const List<Location>& Locations() const { return locations_; }
  int RemainingLocationsCount() const { return locations_.Count(); }
  Equipment CurrentEquipment() const { return equipment_; }
  // Both in percent.
  int ProgressRate() const;
  int GetSpeedRate() const;

  // Location::Null when none remains.
  Location GetNextLocation() const { return locations_.IsEmpty() ? Location::Null : locations_.First(); }
  void RemoveCurrentLocation();

  void Update() override { Control(); }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void Control();

  List<Location> locations_;
  int totalLocationsCount_ = 0;
  Equipment equipment_ = Equipment::Rammer;
};

}  // namespace merrow
