/*
 * Lists the screens of shops and objects by name, each with a way to open it on sample data, and
 * defines the makers through which other code opens those that need arguments. The samples are
 * lambdas, so the park and the tables are read when a screen is opened and not when the list is
 * built.
 */
#include "screens/shops/ShopScreens.h"

#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"
#include "park/world/Entity.h"
#include "screens/shops/SubFormFacilityListSub.h"
#include "screens/shops/SubFormGoodsListSub.h"
#include "screens/shops/SubFormItemConfirmationSub.h"
#include "screens/shops/SubFormObjInfoSub.h"
#include "screens/shops/SubFormPurchaseSub.h"
#include "screens/shops/SubFormRecommendConfirmationSub.h"
#include "screens/shops/SubFormShopSub.h"

namespace merrow {
namespace {

using Entries = InformationForms::Entries;
using EntryRef = Ref<FormUtil::RankingEntry>;

// Takes the first row of the shop table, which therefore must not be empty.
const FacilityData& SampleShop() { return Data::Facility[Data::Shop.begin()->facilityId]; }

// The park's objects, shops first; or else a shop that is yet to be built.
Entries SampleEntries() {
  Entries entries = InformationForms::AllFacilities().Where([](const EntryRef& entry) {
    return InformationForms::GetInfoFormType(*entry) == InformationForms::Type::Object;
  });
  // False sorts before true, so the negated test puts the shops in front.
  entries.SortBy([](const EntryRef& entry) { return !entry->IsShop(); });
  // A park without objects still yields one entry, with a null entity, because the samples below
  // use index 0 and First().
  if (entries.IsEmpty()) entries.Add(New<FormUtil::RankingEntry>(SampleShop().chipDataId, nullptr));
  return entries;
}

// An item is found by its category, other goods by having a price in points, which gives the
// purchase sample something to sell.
const GoodsData& SampleGoods(bool item) {
  return Require(Data::Goods.FindFirst([item](const GoodsData& goods) {
    return item ? goods.category == GoodsCategory::Item : goods.purchasePointPrice > 0;
  }));
}

}  // namespace

// ObjInfo and MenuSetting make the same class; the arguments of the call decide which of its
// constructors runs.
const decltype(ShopScreen::ObjInfo) ShopScreen::ObjInfo{u"ObjInfo", NewScreen<SubFormObjInfoSub>};
const decltype(ShopScreen::MenuSetting) ShopScreen::MenuSetting{u"MenuSetting", NewScreen<SubFormObjInfoSub>};
const decltype(ShopScreen::Purchase) ShopScreen::Purchase{u"Purchase", NewScreen<SubFormPurchaseSub>};
const decltype(ShopScreen::RecommendConfirmation) ShopScreen::RecommendConfirmation{
    u"RecommendConfirmation", NewScreen<SubFormRecommendConfirmationSub>};

List<ScreenEntry> ShopScreens() {
  using Screen = ShopScreen;
  return {
      ScreenWith(Screen::ObjInfo, [] { return Screen::ObjInfo(SampleEntries(), 0); }),
      ScreenWith(Screen::MenuSetting, [] { return Screen::MenuSetting(SampleEntries().First()); }),
      PlainScreen<SubFormFacilityListSub>(u"FacilityList"),
      PlainScreen<SubFormShopSub>(u"Shop"),
      ScreenWith(Screen::Purchase, [] { return Screen::Purchase(SampleGoods(/*item=*/false).id); }),
      {.name = u"GoodsList",
       .sample = [] { return New<SubFormGoodsListSub>(SubFormGoodsListSub::Mode::Goods, SampleShop().id, nullptr); }},
      {.name = u"ItemConfirmation",
       .sample = [] { return New<SubFormItemConfirmationSub>(SampleShop(), SampleGoods(/*item=*/true)); }},
      ScreenWith(Screen::RecommendConfirmation, [] { return Screen::RecommendConfirmation(nullptr); }),
  };
}

}  // namespace merrow
