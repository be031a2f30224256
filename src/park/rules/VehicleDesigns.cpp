/*
 * Lists the places of an attraction's found vehicle designs and applies the one chosen.
 */
#include "park/rules/VehicleDesigns.h"

#include "park/systems/AttractionSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/VehicleData.h"
#include "park/world/World.h"

namespace merrow {

List<int> FoundDesigns(const AttractionData& attraction) {
  List<int> designs;
  for (int design = 0; design < attraction.vehicleDataIds.Length(); ++design) {
    const VehicleData* vehicle = attraction.GetVehicleData(design);
    // Places are not renumbered: if only the second of three is unfound, the list holds 0 and 2.
    if (vehicle && vehicle->isFound()) designs.Add(design);
  }
  return designs;
}

void ChooseDesign(AttractionData& attraction, int design) {
  Require(attraction.GetVehicleData(design)).deleteNew_ = true;
  // Set before the system is called, which is handed only the attraction.
  attraction.VehicleIndex = design;
  World::Current().GetSystem<AttractionSystem>().ApplyVehicleChange(attraction);
}

}  // namespace merrow
