#include "park/components/ImageSlotComponent.h"

#include "framework/data/StreamUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ImageTable.h"
#include "park/state/ResourcePackage.h"
#include "park/world/WorldStorage.h"

namespace merrow {

void ImageSlotComponent::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, imgIds_); }

void ImageSlotComponent::Deserialize(InputStream& stream) {
  imgIds_ = StreamUtil::ReadArray<Array<int>>(stream).Clone();
  for (int slot = 0; slot < imgIds_.Length() && slot < kImageSlotCount; ++slot) {
    storage::CheckSaved(CanShow(ImageSlotId{slot}, imgIds_[slot]), "character's picture");
  }
}

bool ImageSlotComponent::CanShow(ImageSlotId slot, int imgId) {
  if (imgId == kNoImage) return true;
  // A package that is not loaded, as in a run without pictures, cannot tell.
  const Ref<ResourceManager>& pictures = R::PackageAt(Ordinal(ImageTable::PackOf(slot)));
  return imgId >= 0 && (!pictures || !pictures->img || pictures->img.Length() == 0 || imgId < pictures->img.Length());
}

}  // namespace merrow
