#pragma once

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class VehicleData;

// Draws a vehicle at rest, as the screens show it. Only one with a standing sheet can be flipped.
void DrawVehicle(Graphics& g, int basex, int basey, const VehicleData& vehicle, int flip);

}  // namespace merrow
