#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The layers of a character, each of which holds one picture.
enum class ImageSlotId { Body, Goods, Headgear, Gadget, Vehicle, Option1, Face };

inline constexpr int kImageSlotCount = 7;

}  // namespace merrow
