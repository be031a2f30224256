/*
 * Manages the goods in shop slots, the shops' own stock, and the popularity, upkeep and prices
 * that follow from them. Two stocks are involved: the park's count of spare goods, which slot
 * changes draw on and pay back into, and each shop's StockComponent, which is refilled at set
 * hours and when a shop or zone is completed. Slot changes here go through SetGoodsDataId, which
 * keeps the park's count and the shop's popularity in step with the slots.
 */
#include "park/systems/GoodsSystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/BuffSystem.h"
#include "park/systems/PopularityFlags.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kEmpty = GoodsSlotComponent::kEmpty;
constexpr int kFullRate = 100;

// FacilityComponent holds a stored figure, so it has to be set again whenever the goods change.
void RenewPopularity(const Entity& shop) {
  if (auto* facility = shop.GetComponent<FacilityComponent>())
    facility->SetPopularity(GoodsSystem::CalcPopularity(shop));
}

// The first slot's goods come with the shop, and go with it.
void ReturnGoods(Entity& shop) {
  const auto& slots = shop.Require<GoodsSlotComponent>();
  // Removing swaps -1 into the slot, which puts the piece back into the park's stock. A shop with
  // slots 5, 7, -1 and 9 returns 7 and 9 and keeps 5.
  for (int slot = 1; slot < slots.Length(); ++slot) {
    if (slots[slot] != kEmpty) GoodsSystem::RemoveGoods(shop, slot);
  }
}

// A zone can be a shop without having a ChipComponent, so its name comes from its ZoneComponent.
String NameOf(const Entity& shop) {
  if (shop.HasComponent<ChipComponent>()) return ChipRowOf(shop).Name();
  const auto* zone = shop.GetComponent<ZoneComponent>();
  return zone ? zone->GetChipData().Name() : String(u"");
}

}  // namespace

void GoodsSystem::OnCreate() {
  AddEvent(&GoodsSystem::OnHourChanged);
  AddEvent(&GoodsSystem::OnChipDestroy);
  AddEvent(&GoodsSystem::OnConstructionCompleted);
  AddEvent(&GoodsSystem::OnZoneCreated);
  AddEvent(&GoodsSystem::OnZoneDestroy);
}

// Shops of older saves have no stock.
void GoodsSystem::OnLoad() {
  for (const Ref<Entity>& shop : GetWorld().GetEntities<GoodsSlotComponent>()) {
    if (!shop->HasComponent<StockComponent>())
      shop->AddComponent<StockComponent>(shop->Require<GoodsSlotComponent>().SharedEntity());
  }
}

std::optional<int> GoodsSystem::TryGetGoodsDataId(const Entity* entity, int slotIndex) {
  const auto* slots = entity ? entity->GetComponent<GoodsSlotComponent>() : nullptr;
  // A slot that doesn't exist gives nullopt, while an empty one gives -1. SetGoodsDataId relies on
  // the difference to refuse a bad index and still fill an empty slot.
  if (!slots || slotIndex < 0 || slotIndex >= slots->Length()) return std::nullopt;
  return slots->Item(slotIndex);
}

List<int> GoodsSystem::EnumerateGoodsDataIds(const Entity& entity) {
  const auto* slots = entity.GetComponent<GoodsSlotComponent>();
  return slots ? slots->Items().Where([](int id) { return id != kEmpty; }) : List<int>();
}

bool GoodsSystem::SetGoodsDataId(Entity& entity, int slotIndex, int goodsDataId) {
  const std::optional<int> oldId = TryGetGoodsDataId(&entity, slotIndex);
  if (!oldId || (slotIndex == 0 && *oldId != kEmpty)) return false;
  // Both refusals come before the first change, so a false result leaves the shop and the park's
  // counts as they were. The old piece has not been returned yet at this point, so it doesn't
  // count as a spare.
  if (goodsDataId != kEmpty && Data::Goods[goodsDataId].Stock() < 1) return false;

  if (*oldId != kEmpty) Data::Goods[*oldId].AddStock(1, true);
  entity.Require<GoodsSlotComponent>().SetItem(slotIndex, goodsDataId);
  if (goodsDataId != kEmpty) Data::Goods[goodsDataId].SubStock(1, true);
  // Popularity is worked out from the slots, so this has to follow SetItem.
  RenewPopularity(entity);
  if (auto* stock = entity.GetComponent<StockComponent>()) stock->Clamp();
  return true;
}

int GoodsSystem::GetStock(const Entity& entity) {
  const auto* stock = entity.GetComponent<StockComponent>();
  return stock ? stock->Value() : 0;
}

int GoodsSystem::GetMaxStock(const Entity& entity) {
  const auto* stock = entity.GetComponent<StockComponent>();
  return stock ? stock->GetMaxValue() : 0;
}

bool GoodsSystem::Restock(Entity& entity, int rateToMaxValue) {
  auto* stock = entity.GetComponent<StockComponent>();
  return stock && stock->Restock(rateToMaxValue);
}

// Starts from the facility's popularity and adds a share for each kind of goods. With
// IgnoreClosingTime the regular figure is used and the closing time plays no part. Without it, a
// shop that is about to close answers 0.
int GoodsSystem::CalcPopularity(const Entity& entity, PopularityFlags flag) {
  if (!entity.HasComponent<ChipComponent>()) return 0;
  const ChipData& chip = ChipRowOf(entity);
  const bool regular = HasFlag(flag, PopularityFlags::IgnoreClosingTime);
  if (!regular && PopularitySystem::ValidateBefore30MinutesOfClosing(chip)) return 0;

  // A souvenir shop is as popular as its zone.
  const FacilityData* facility = chip.GetFacilityData();
  const bool inSouvenirZone = facility && facility->IsSouvenirZoneFacility();
  const ChipData& rated = inSouvenirZone ? Require(DataQuerySystem::GetChipDataByType(ChipType::SouvenirZone)) : chip;
  int popularity = regular ? Require(rated.GetFacilityData()).CalcRegularPopularity() : rated.Popularity();

  const ShopData* shop = chip.GetShopData();
  // The set drops duplicates, so the same goods in two slots raise the popularity once.
  for (const int id : HashSet<int>::From(EnumerateGoodsDataIds(entity))) {
    const GoodsData& goods = Data::Goods[id];
    const int affinity = shop ? shop->GetAffinity(&goods) : ShopData::kAffinitySuitable;
    // The rate is a percentage and fractions are cut off. Goods of popularity 15 add 22 at a rate
    // of 150, and 7 at a rate of 50.
    popularity += goods.popularity * Define::GOODS_AFFINITY_RATE[affinity] / 100;
  }
  return popularity;
}

int GoodsSystem::CalcUpkeep(const Entity& entity, PopularityFlags flag) {
  if (!entity.HasComponent<ChipComponent>()) return 0;
  const ChipData& chip = ChipRowOf(entity);
  const bool regular = HasFlag(flag, PopularityFlags::IgnoreClosingTime);
  int upkeep = regular ? Require(chip.GetFacilityData()).CalcRegularUpkeep() : chip.CalcUpkeep();
  // Duplicates do count here, unlike in CalcPopularity: the same goods in two slots cost their
  // upkeep twice.
  for (const int id : EnumerateGoodsDataIds(entity)) upkeep += Data::Goods[id].upkeep;
  const ShopData* shop = chip.GetShopData();
  // The ratio applies to the facility and its goods together. An upkeep of 200 with goods of 50
  // and a ratio of 80 gives 250 * 80 / 100 = 200.
  return shop ? upkeep * shop->UpkeepRatio() / 100 : upkeep;
}

int GoodsSystem::CalcCustomerUnitPrice(const Entity& entity, PopularityFlags flag) {
  const auto* stock = entity.GetComponent<StockComponent>();
  if (!stock) return 0;
  // A sold-out shop charges for the goods of its first slot alone, or nothing if that slot is
  // empty. IgnoreOutOfStock skips this case and sums up all the filled slots.
  if (stock->IsOutOfStock() && !HasFlag(flag, PopularityFlags::IgnoreOutOfStock)) {
    const int stapleId = GetInitGoodsDataId(entity);
    return stapleId == kEmpty ? 0 : CalcGoodsPrice(entity, Data::Goods[stapleId]);
  }
  int price = 0;
  for (const int id : EnumerateGoodsDataIds(entity)) price += CalcGoodsPrice(entity, Data::Goods[id]);
  return price;
}

int GoodsSystem::CalcGoodsPrice(const Entity& entity, const GoodsData& goods) {
  const auto* stock = entity.GetComponent<StockComponent>();
  if (!stock || !entity.HasComponent<FacilityComponent>() || !entity.HasComponent<ChipComponent>()) return 0;
  const int price = goods.CalcAdditionalPrice(stock->IsInStock(), Require(ChipRowOf(entity).GetFacilityData()));
  const int rate = BuffSystem::CalcMaxBuffValue(entity, BuffType::PriceUp);
  // A rate of 0 means that no buff applies, not that the goods are free. Otherwise it is a
  // percentage of the price, so 150 turns 80 into 120.
  return rate == 0 ? price : price * rate / 100;
}

void GoodsSystem::OnHourChanged(const HourChangedEvent& ev) {
  if (!IntExtension::IsAny(ev.Hour, RestockHours)) return;
  StringBuilder report;
  for (const Ref<Entity>& shop : GetWorld().GetEntities<StockComponent>()) {
    // Restock has to stand before the DEBUG test. With the two swapped, shops would be refilled
    // only in debug mode.
    if (Restock(*shop, kFullRate) && Config::DEBUG)
      report.Append(Concat(NameOf(*shop), u" ", GetStock(*shop), u"/", GetMaxStock(*shop), u"\n"));
  }
  if (Config::DEBUG) Log::Print(Concat(u"[GoodsSystem] 全施設在庫補充\n", report.View()));
}

void GoodsSystem::OnChipDestroy(const ChipDestroyEvent& ev) {
  const auto* slots = ev.Entity->GetComponent<GoodsSlotComponent>();
  // Shared slots don't belong to this piece alone, so its destruction leaves their goods in place.
  // Those of a zone are returned in OnZoneDestroy.
  if (slots && !slots->IsShared()) ReturnGoods(*ev.Entity);
}

void GoodsSystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  const ChipData& chip = Data::Chip[ev.ChipDataId];
  Entity* shop = GetMap().GetChip(chip, ev.Location);
  if (!shop || !shop->HasComponent<GoodsSlotComponent>() || !shop->HasComponent<FacilityComponent>()) return;
  if (Require(chip.GetFacilityData()).InitialGoodsId() == kEmpty) return;
  // A shop that was only moved is restocked at a rate of 20 and not 100, so moving it doesn't
  // count as a full refill.
  Restock(*shop, ev.IsReplace ? RestockRateToMaxValueWhenReplaced : kFullRate);
  RenewPopularity(*shop);
}

void GoodsSystem::OnZoneCreated(const ZoneCreatedEvent& ev) {
  if (ev.Entity->HasComponent<GoodsSlotComponent>()) Restock(*ev.Entity, kFullRate);
}

void GoodsSystem::OnZoneDestroy(const ZoneDestroyEvent& ev) {
  // The goods are read from the zone itself, so the event has to arrive while the zone can still
  // be found. Otherwise nothing is returned.
  const ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipDataId(ev.ChipDataId);
  if (zone && zone->HasComponent<GoodsSlotComponent>()) ReturnGoods(zone->GetEntity());
}

}  // namespace merrow
