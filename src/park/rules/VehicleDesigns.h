#pragma once

#include "park/util/Merrow.h"

// The looks among which the player chooses for an attraction's vehicles. A design is a place in `vehicleDataIds`.
namespace merrow {

class AttractionData;

List<int> FoundDesigns(const AttractionData& attraction);

// Also repaints the vehicles that are running, and counts the design as seen.
void ChooseDesign(AttractionData& attraction, int design);

}  // namespace merrow
