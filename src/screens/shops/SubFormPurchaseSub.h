#pragma once

#include "screens/shops/SubFormPurchase.h"

namespace merrow {

class GoodsData;

// Asks how many pieces of some goods to buy, and buys them with points.
class SubFormPurchaseSub : public SubFormPurchase {
 public:
  explicit SubFormPurchaseSub(int goodsId);

  bool OnTouch(Key::ID key) override;
  using SubFormPurchase::OnTouch;

 private:
  bool CanAfford() const override;
  int InventoryNum() const override;

  GoodsData& goods_;
};

}  // namespace merrow
