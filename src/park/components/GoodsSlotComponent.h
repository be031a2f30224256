#pragma once

#include "park/world/Component.h"

namespace merrow {

class FacilityData;

// The goods that a shop offers, one id a slot. The counters of a zone have no slots of their own, and pass every read
// and write on to the zone's.
class GoodsSlotComponent : public Component {
 public:
  static constexpr int kEmpty = -1;

  GoodsSlotComponent() = default;
  explicit GoodsSlotComponent(const FacilityData& facilityData);
  explicit GoodsSlotComponent(Ref<Entity> sharedEntity) : sharedEntity_(std::move(sharedEntity)) {}

  const Ref<Entity>& SharedEntity() const { return sharedEntity_; }
  bool IsShared() const { return sharedEntity_ != nullptr; }

  int Length() const;
  int Item(int index) const;
  int operator[](int index) const { return Item(index); }
  void SetItem(int index, int goodsDataId);
  // Every slot, the empty ones too.
  List<int> Items() const;

  void OnAdded() override;
  void OnRemove() override { sharedEntity_ = nullptr; }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  // The slots in use; null when there are none.
  Array<int> Slots() const;
  int OwnerChipDataId() const;
  void OnShopItemUsed(const ShopItemUsedEvent& ev);

  Array<int> dataIds_;
  Ref<Entity> sharedEntity_;
};

}  // namespace merrow
