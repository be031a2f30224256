#pragma once

#include "ui/layout/Element.h"

namespace merrow {

// A price on a plate with a coin. `digitsImageId` colours it.
Element PricePlate(Bound<String> digits, Bound<int> digitsImageId, int digitsY);

// The digits' picture for a price: red when the park cannot pay it.
int PriceImage(int64_t price);

}  // namespace merrow
