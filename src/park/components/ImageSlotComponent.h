#pragma once

#include "park/components/ImageSlotId.h"
#include "park/world/Component.h"

namespace merrow {

// The pictures that fill a character's layers.
class ImageSlotComponent : public Component {
 public:
  static constexpr int kNoImage = -1;

  explicit ImageSlotComponent(int slotCount = 0) : imgIds_(slotCount, kNoImage) {}
  explicit ImageSlotComponent(const Array<int>& imgIds) : imgIds_(imgIds.Clone()) {}

  const Array<int>& ImgIds() const { return imgIds_; }
  int Length() const { return imgIds_.Length(); }
  // A slot that does not exist has no picture and takes none.
  int Item(ImageSlotId slot) const { return HasSlot(slot) ? imgIds_[Ordinal(slot)] : kNoImage; }
  void SetImg(ImageSlotId slot, int imgId) {
    if (HasSlot(slot)) imgIds_[Ordinal(slot)] = imgId;
  }
  void RemoveImg(ImageSlotId slot) { SetImg(slot, kNoImage); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  // Whether the slot's package has the picture, or the slot is left empty.
  static bool CanShow(ImageSlotId slot, int imgId);

 private:
  bool HasSlot(ImageSlotId slot) const { return Ordinal(slot) >= 0 && Ordinal(slot) < Length(); }

  Array<int> imgIds_;
};

}  // namespace merrow
