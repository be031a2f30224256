/*
 * Moves goods between the shop and the park: points buy pieces out of the shop's inventory into
 * the stock, and using an item takes a piece out of the stock again. The lists are filtered afresh
 * from the goods table at each call, so they reflect its counts at that moment.
 */
#include "park/rules/Shopping.h"

#include "park/components/GoodsSlotComponent.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

List<GoodsData*> Held(bool items) {
  return Data::Goods.Where([items](const GoodsData& goods) {
    return goods.isFound() && goods.Stock() > 0 && (goods.category == GoodsCategory::Item) == items;
  });
}

}  // namespace

List<GoodsData*> Shopping::OnOffer() {
  return Data::Goods.Where([](const GoodsData& goods) {
    return !goods.isUnfound() && (goods.InventoryNum() >= 1 || goods.IsAvailableToday);
  });
}

bool Shopping::CanAfford(const GoodsData& goods, int num) {
  return AppData::GetInstance().CheckPoint(goods.purchasePointType, goods.purchasePointPrice * num);
}

bool Shopping::Buy(GoodsData& goods, int num) {
  // The count is bounded before it multiplies the price: one below 1 would make the cost zero or
  // negative, and 3 pieces are refused when 2 are left.
  if (num < 1 || num > goods.InventoryNum() || !CanAfford(goods, num)) return false;
  AppData::GetInstance().SubPoint(goods.purchasePointType, goods.purchasePointPrice * num);
  goods.AddStock(num);
  goods.SubInventoryNum(num);
  return true;
}

List<GoodsData*> Shopping::HeldGoods() { return Held(/*items=*/false); }

List<GoodsData*> Shopping::HeldItems() { return Held(/*items=*/true); }

bool Shopping::UseItem(ShopData& shop, GoodsData& item) {
  if (item.Stock() < 1) return false;
  shop.UseItem(item);
  item.SubStock(1, /*shop=*/true);
  return true;
}

Ref<Entity> Shopping::FindRestaurant() {
  // Pieces of the zone without goods slots are passed over, and the first one that has them is
  // taken.
  for (const auto& entity : World::Current().GetMap().EnumerateChipEntitiesByType(ChipType::RestaurantZone)) {
    if (entity->HasComponent<GoodsSlotComponent>()) return entity;
  }
  return nullptr;
}

}  // namespace merrow
