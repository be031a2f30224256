/*
 * Holds the goods ids on offer, either in an array of its own or in that of a shared entity. Reads
 * and writes by slot go through Slots(), which looks the array up anew at every call, so sharers
 * see a grown array at once. Using a slot item replaces the owner's array with a longer one, and
 * saving keeps both the array and the reference.
 */
#include "park/components/GoodsSlotComponent.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/components/ChipComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"

namespace merrow {

GoodsSlotComponent::GoodsSlotComponent(const FacilityData& facilityData)
    : dataIds_(facilityData.GoodsSlotNum(), kEmpty) {
  // With three slots and initial goods 7, the slots start as 7, -1, -1.
  if (dataIds_.Length() > 0) dataIds_[0] = facilityData.InitialGoodsId();
}

void GoodsSlotComponent::OnAdded() {
  // After a load the shared entity is not known yet, but the lack of slots is.
  if (dataIds_) AddEvent(&GoodsSlotComponent::OnShopItemUsed);
}

Array<int> GoodsSlotComponent::Slots() const {
  if (!sharedEntity_) return dataIds_;
  // One hop only: the other's dataIds_ is read, not its Slots(), so the shared entity must hold
  // the ids itself. A null result becomes length 0, kEmpty or an empty list in the callers.
  const auto* shared = sharedEntity_->GetComponent<GoodsSlotComponent>();
  return shared ? shared->dataIds_ : nullptr;
}

int GoodsSlotComponent::Length() const {
  const Array<int> slots = Slots();
  return slots ? slots.Length() : 0;
}

int GoodsSlotComponent::Item(int index) const {
  const Array<int> slots = Slots();
  return slots ? slots[index] : kEmpty;
}

void GoodsSlotComponent::SetItem(int index, int goodsDataId) {
  if (const Array<int> slots = Slots()) slots[index] = goodsDataId;
}

List<int> GoodsSlotComponent::Items() const {
  const Array<int> slots = Slots();
  return slots ? List<int>::From(slots) : List<int>();
}

int GoodsSlotComponent::OwnerChipDataId() const {
  if (const auto* chip = GetComponent<ChipComponent>()) return chip->ChipDataId();
  if (const auto* zone = GetComponent<ZoneComponent>()) return zone->ChipDataId();
  return -1;
}

void GoodsSlotComponent::OnShopItemUsed(const ShopItemUsedEvent& ev) {
  if (!IsAttached() || GetEntity().IsDestroyed()) {
    if (Config::DEBUG) Log::Info(u"ShopItemUsedEvent を受信したけどエンティティが破棄されてる");
    return;
  }
  if (Data::Goods[ev.GoodsDataId].effectType != ItemEffectType::Slot || OwnerChipDataId() == -1) return;
  const ShopData& shop = Data::Shop[ev.ShopDataId];
  const FacilityData& facility = Data::Facility[shop.facilityId];
  // The length test ignores repeated events and ensures that the copy below fits: slots 5, 8 with
  // GoodsSlotNum 3 become 5, 8, -1.
  if (facility.chipDataId != OwnerChipDataId() || Length() >= shop.GoodsSlotNum()) return;

  Array<int> grown(shop.GoodsSlotNum(), kEmpty);
  std::ranges::copy(dataIds_, grown.begin());
  dataIds_ = std::move(grown);
  Log::Info(Concat(facility.Name(), u" のスロット数 UP ", Length()));
}

void GoodsSlotComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteArray(stream, dataIds_);
  Entity::WriteReference(stream, sharedEntity_);
}

void GoodsSlotComponent::Deserialize(InputStream& stream) {
  // Must read in the order that Serialize writes.
  dataIds_ = StreamUtil::ReadArray<Array<int>>(stream);
  Entity::ReadReference(stream, sharedEntity_);
}

}  // namespace merrow
