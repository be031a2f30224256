/*
 * Keeps the count of goods left, either here or in the stock of a referenced entity. Value,
 * Restock, Sub and Clamp go to the referenced stock when there is one, so counters that share it
 * see the same number. The maximum is not stored but worked out from the facility and the goods in
 * the slots, which is why Clamp is needed after these change.
 */
#include "park/components/StockComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/components/ChipComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"
#include "park/tables/ZoneData.h"
#include "park/util/MathUtil.h"

namespace merrow {

StockComponent* StockComponent::ReferencedStock() const {
  // Also null when the referenced entity has no stock, and the callers then fall back on their own
  // value.
  return referencedEntity_ ? referencedEntity_->GetComponent<StockComponent>() : nullptr;
}

int StockComponent::Value() const {
  const StockComponent* referenced = ReferencedStock();
  return referenced ? referenced->value_ : value_;
}

FacilityData* StockComponent::GetFacilityData() const {
  if (const auto* chip = GetComponent<ChipComponent>()) {
    const ChipData& chipData = chip->GetChipData();
    FacilityData* facility = chipData.GetFacilityData();
    const bool sellsForZone = chipData.subcategory == ChipSubcategory::ZoneFacility && facility &&
                              facility->Check(FacilityData::FLAG_GOODS_SHARED);
    return sellsForZone ? Require(Require(chipData.GetZoneData()).GetChipData()).GetFacilityData() : facility;
  }
  const auto* zone = GetComponent<ZoneComponent>();
  return zone ? zone->GetChipData().GetFacilityData() : nullptr;
}

int StockComponent::GetMaxValue() const {
  const auto* slots = GetComponent<GoodsSlotComponent>();
  const FacilityData* facility = GetFacilityData();
  if (!slots || !facility) return 0;

  const ShopData* shop = facility->GetShopData();
  // The shop's bonus counts once and each filled slot adds its goods' share: a bonus of 5 with
  // goods worth 10 and 20 gives 35. Ids that are not in the table add nothing.
  int max = shop ? shop->MaxStockPlus() : 0;
  for (const int goodsId : slots->Items()) {
    if (const GoodsData* goods = Data::Goods.Find(goodsId)) max += goods->StockAdditionalNum(facility);
  }
  return max;
}

bool StockComponent::Restock(int rate) {
  if (StockComponent* referenced = ReferencedStock()) return referenced->Restock(rate);
  const int max = GetMaxValue();
  if (max < 1) return false;
  // The division rounds down, so 10 percent of 5 would be 0; the floor of 1 keeps a restocked shop
  // from staying empty.
  value_ = std::max(rate * max / 100, 1);
  return true;
}

void StockComponent::Sub(int amount) {
  if (StockComponent* referenced = ReferencedStock()) return referenced->Sub(amount);
  // May go below 0 for a moment: 3 less 5 is -2, which Clamp brings back to 0.
  value_ -= amount;
  Clamp();
}

void StockComponent::Clamp() {
  if (StockComponent* referenced = ReferencedStock()) return referenced->Clamp();
  value_ = MathUtil::Clamp(value_, 0, GetMaxValue());
}

void StockComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, value_);
  Entity::WriteReference(stream, referencedEntity_);
}

void StockComponent::Deserialize(InputStream& stream) {
  value_ = StreamUtil::ReadInt(stream);
  Entity::ReadReference(stream, referencedEntity_);
}

}  // namespace merrow
