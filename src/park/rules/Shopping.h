#pragma once

#include "park/util/Merrow.h"

namespace merrow {

class Entity;
class GoodsData;
class ShopData;

// Buying goods with points, and putting them and the shop items to use. Lists are in table order.
class Shopping {
 public:
  Shopping() = delete;

  // --- The point shop
  // Goods that sold out today stay on offer until the next season.
  static List<GoodsData*> OnOffer();
  static bool CanAfford(const GoodsData& goods, int num = 1);
  // False, at no cost, when the points or the shop's inventory fall short.
  static bool Buy(GoodsData& goods, int num);

  // --- What the park holds
  static List<GoodsData*> HeldGoods();
  static List<GoodsData*> HeldItems();

  // --- The park's own shops
  // Uses a piece up. False, at no cost, when there is none.
  static bool UseItem(ShopData& shop, GoodsData& item);
  // The piece of the restaurant zone that holds its menu, or null.
  static Ref<Entity> FindRestaurant();
};

}  // namespace merrow
