/*
 * Saves and loads the picture ids of a character's layers, and hands each slot's loaded id to the
 * storage check.
 */
#include "park/components/ImageSlotComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/components/ImageTable.h"
#include "park/state/Res.h"
#include "park/world/WorldStorage.h"

namespace merrow {

void ImageSlotComponent::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, imgIds_); }

void ImageSlotComponent::Deserialize(InputStream& stream) {
  imgIds_ = StreamUtil::ReadArray<Array<int>>(stream).Clone();
  // A saved array may be shorter than the enum: Item gives kNoImage for the slots it lacks.
  for (int slot = 0; slot < imgIds_.Length() && slot < kImageSlotCount; ++slot) {
    storage::CheckSaved(CanShow(ImageSlotId{slot}, imgIds_[slot]), "character's picture");
  }
}

bool ImageSlotComponent::CanShow(ImageSlotId slot, int imgId) {
  return imgId == kNoImage || R::Res::CanHaveImage(Ordinal(ImageTable::PackOf(slot)), imgId);
}

}  // namespace merrow
