#pragma once

#include <span>

#include "park/components/ImageSlotId.h"
#include "park/util/Merrow.h"
#include "park/util/ResourceId.h"
#include "park/world/Direction.h"

namespace merrow {

// Which layers a character sheet has, back to front, and where the picture of each comes from. A sheet or a direction
// that has no entry has no layers.
class ImageTable {
 public:
  struct Layer {
    Pack pack;
    ImageSlotId slot;
  };

  static std::span<const Layer> GetLayers(int sebId, Direction dir);
  static List<int> GetResIds(int sebId, Direction dir);
  static int GetResId(int sebId, Direction dir, int layer) { return GetResIds(sebId, dir)[layer]; }
  static List<ImageSlotId> GetImageSlotIds(int sebId, Direction dir);
  // The package of a slot's pictures, the same on every sheet that has the slot.
  static Pack PackOf(ImageSlotId slot);
};

}  // namespace merrow
