#pragma once

#include "screens/shops/SubFormShop.h"

namespace merrow {

class GoodsData;
class ShopData;

// The point shop, where the player buys goods for the park's own shops.
class SubFormShopSub : public SubFormShop {
 public:
  // 1 while anything is on offer, else 0.
  static int GetMenuState();

  // With a shop, each row says how well the goods suit it.
  explicit SubFormShopSub(int shopId = -1);

  bool Init() override;
  bool Update() override;
  void OnChangeSelectScrollList(int id) override { UpdateInfo(); }
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;

 private:
  void UpdateInfo();

  const ShopData* shop_;
  List<GoodsData*> goods_;  // Fixed while the screen is open.
  int dispInfo_ = -1;       // The row whose details are shown.
};

}  // namespace merrow
