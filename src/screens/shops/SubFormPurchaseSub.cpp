/*
 * Binds the purchase window to one entry of Data::Goods: the constructor copies its name, icon and
 * price into the fields that the layout draws, and OnTouch turns keys into a new quantity or a
 * purchase through Shopping.
 */
#include "screens/shops/SubFormPurchaseSub.h"

#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormPurchaseSub::SubFormPurchaseSub(int goodsId) : goods_(Data::Goods[goodsId]) {
  goodsName_ = goods_.name;
  iconImgId_ = goods_.iconImgId;
  unitPrice_ = goods_.purchasePointPrice;
  pointSebFrame_ = PointData::GetSebFrameByType(goods_.purchasePointType);
}

bool SubFormPurchaseSub::CanAfford() const { return Shopping::CanAfford(goods_, num_); }

int SubFormPurchaseSub::InventoryNum() const { return goods_.InventoryNum(); }

bool SubFormPurchaseSub::OnTouch(Key::ID key) {
  // Sound and event follow only a purchase that succeeded; when Buy returns false, the key goes on
  // to the base class like any other.
  if (key == kBuyKey && Shopping::Buy(goods_, num_)) {
    apdat_.PlaySe(SoundDefine::PayMoney);
    apdat_.ExecEvent(EventData::ID_SHOP_PURCHASE);
    return true;
  }
  // The clamp holds the range whichever way the key came: at 5 of 5, more gives 6 and is cut back
  // to 5.
  if (key == kFewerKey || key == kMoreKey) num_ = AppData::Clamp(num_ + (key == kMoreKey ? 1 : -1), 1, InventoryNum());
  return SubFormPurchase::OnTouch(key);
}

}  // namespace merrow
