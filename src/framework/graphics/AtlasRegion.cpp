/*
 * Detaches a region from its picture and atlas and clears its state.
 */
#include "framework/graphics/AtlasRegion.h"

#include "framework/graphics/Image.h"

namespace velmo {

void AtlasRegion::Dispose() {
  // Clearing the picture's link may release the region, so this reference keeps it alive until the
  // end.
  const Ref<AtlasRegion> self(this);
  if (Image) Image->atlasRegion_ = nullptr;
  Pixels = {};
  Valid = false;
  Hint = false;
  Atlas = nullptr;
  Image = nullptr;
}

}  // namespace velmo
