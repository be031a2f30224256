#pragma once

#include "park/util/MultiDictionary.h"
#include "park/world/SystemBase.h"

namespace merrow {

class ChipData;

// The register of what stands in the park. It also releases the facilities that the player has earned.
class FacilitySystem : public SystemBase {
 public:
  struct Facility {
    int chipDataId;
    Location loc;
  };

  // Kind by kind, in the order of building. An attraction or a zone comes once.
  List<Facility> EnumerateFacilities() const;
  int CountFacilities(int chipDataId) const { return facilityTable_.GetOrEmpty(chipDataId).Count(); }
  bool Exists(int chipDataId) const { return facilityTable_.ContainsKey(chipDataId); }
  int FacilitiesCount() const { return facilitiesCount_; }

  void OnCreate() override;
  void OnLoad() override;
  void OnInit() override;
  void OnUpdate(int frameCount) override;
  void OnDestroy() override { facilityTable_.Clear(); }

 private:
  void AddChip(const ChipData& chipData, const Location& location);
  // A unique facility is registered once, however many pieces it has.
  void AddFacility(int chipDataId, const Location& loc, bool uniqueValue);
  void RemoveFacility(int chipDataId, const Location& loc, bool uniqueValue);
  static void CheckRankAndReleaseFacilities(int rank);

  MultiDictionary<int, Location> facilityTable_;
  int facilitiesCount_ = 0;
};

}  // namespace merrow
