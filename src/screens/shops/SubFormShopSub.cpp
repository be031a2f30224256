/*
 * Keeps the shop's list as parallel columns, one entry for each item in goods_, and opens the
 * purchase screen for a row that can be bought. Init fixes the rows and fills the columns that
 * stay the same; UpdateInfo rebuilds those that depend on stock and points. A row id is an index
 * into goods_, so each column has to be filled in the order of goods_.
 */
#include "screens/shops/SubFormShopSub.h"

#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "park/tables/ShopData.h"
#include "park/util/SoundDefine.h"
#include "screens/shops/ShopElements.h"
#include "screens/shops/SubFormPurchaseSub.h"

namespace merrow {
namespace {

bool CanBuy(const GoodsData& goods) { return goods.InventoryNum() >= 1 && Shopping::CanAfford(goods); }

}  // namespace

int SubFormShopSub::GetMenuState() {
  AppData::DeleteNew(Data::Goods);
  return Shopping::OnOffer().IsEmpty() ? 0 : 1;
}

SubFormShopSub::SubFormShopSub(int shopId) : shop_(Data::Shop.Find(shopId)) {}

bool SubFormShopSub::Init() {
  AppData::DeleteNew(Data::Goods);
  goods_ = Shopping::OnOffer();
  affinityVisible_ = shop_ != nullptr;
  for (const GoodsData* goods : goods_) {
    names_.Add(goods->name);
    imageIds_.Add(goods->iconImgId);
    prices_.Add(goods->purchasePointPrice);
    pointFrames_.Add(PointData::GetSebFrameByType(goods->purchasePointType));
    // Without a shop the column still gets an entry for each row, to stay in step with the others,
    // and affinityVisible_ is false.
    affinityFrames_.Add(shop_ ? shop_->GetAffinity(goods) : ShopData::kAffinitySuitable);
  }
  UpdateInfo();
  return SubFormShop::Init();
}

void SubFormShopSub::UpdateInfo() {
  // Also remembers the row for Update to compare against. A negative row leaves the detail fields
  // at their old values and only clears infoVisible_.
  dispInfo_ = SelectedRow();
  infoVisible_ = dispInfo_ >= 0;
  if (infoVisible_) {
    const GoodsData& selected = *goods_[dispInfo_];
    explain_ = selected.explain;
    selectedOwnNum_ = selected.Stock();
    selectedLevel_ = selected.Level();
  }

  // The loop below appends, so without this each refresh would add a second set of rows.
  ownNums_ = nameColors_ = priceImgIds_ = {};
  soldoutVisibles_.Clear();
  for (const GoodsData* goods : goods_) {
    ownNums_.Add(goods->InventoryNum());
    soldoutVisibles_.Add(goods->InventoryNum() == 0);
    nameColors_.Add(RowNameColor(CanBuy(*goods)));
    priceImgIds_.Add(PointPriceImage(Shopping::CanAfford(*goods)));
  }
}

bool SubFormShopSub::Update() {
  if (SelectedRow() != dispInfo_) UpdateInfo();
  SubFormShop::Update();
  return true;
}

bool SubFormShopSub::OnSelectedScrollList(int id) {
  // The canvas may hand on a row that was drawn for another screen's list, as when a tap and a change of screen fall
  // in one frame.
  if (id < 0 || id >= goods_.Count()) return false;
  GoodsData& goods = *goods_[id];
  // An item in stock that costs too much falls through both branches: with 3 left and too few
  // points, nothing is played or opened.
  if (CanBuy(goods)) {
    goods.deleteNew_ = true;
    AppData::DeleteNew(Data::Goods);
    apdat_.PlaySe(SoundDefine::ClickAndOpen);
    // The list may be gone when the result arrives, so the callback holds it weakly. The refresh
    // picks up the new stock and points.
    Push(New<SubFormPurchaseSub>(goods.id), [weak = WeakRef(this)](int) {
      if (const auto self = weak.Lock()) self->UpdateInfo();
    });
  } else if (goods.InventoryNum() == 0) {
    apdat_.PlaySe(SoundDefine::Disable);
    apdat_.ExecEvent(EventData::ID_SHOP_OUTOFSTOCK);
  }
  return false;
}

void SubFormShopSub::OnFinish() { apdat_.ExecEvent(EventData::ID_SHOP_LEAVE); }

}  // namespace merrow
