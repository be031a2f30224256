/*
 * Holds a shop's four improvements and keeps each within its bounds: the Add and Set methods
 * clamp, whether the change comes from an item through UseItem or from another caller. The same
 * four values travel in two ways, in the ordinary save through Serialize and as TakeData, a
 * separate copy that ApplyTo writes back into a row. NeedsCreateTakeData tells whether any of them
 * has moved from its starting value.
 */
#include "park/tables/ShopData.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"
#include "park/world/EventManager.h"

namespace merrow {

namespace {

// What one item changes of the upkeep ratio, the popularity or the stock.
constexpr int kItemStep = 5;

}  // namespace

void ShopData::ReadColumns(StringArrayStream& cells) {
  facilityId = cells.GetInt();
  researchId = cells.GetInt();
  initMaxStockPlus = cells.GetInt();
  initUpkeepRatio = cells.GetInt();
  initGoodsSlotNum = cells.GetInt();
  goodsGroupId = cells.GetInt();
  goodsType0 = cells.GetEnum<GoodsType>();
  goodsType1 = cells.GetEnum<GoodsType>();
  goodsType2 = cells.GetEnum<GoodsType>();
  goodsType3 = cells.GetEnum<GoodsType>();
  initGoodsId = cells.GetInt();
  initGoodsName = cells.GetString();
  initGoodsType = cells.GetEnum<GoodsType>();
  goodsGroupIdCheck = cells.GetInt();
  flag = cells.GetInt();
}

int ShopData::GetAffinity(const GoodsData* goods) const {
  if (!goods) return kAffinityPoor;
  // Tried before the shop's own type, so a type listed in both places answers suitable, not own.
  if (EnumExtension::IsAny(goods->type, {goodsType1, goodsType2, goodsType3})) return kAffinitySuitable;
  return goods->type == goodsType0 ? kAffinityOwn : kAffinityPoor;
}

void ShopData::SetGoodsSlotNum(int num) {
  // The lower bound is the row's own starting number, so a shop never drops below the slots it
  // began with.
  goodsSlotNum_ = IntExtension::Clamp(num, initGoodsSlotNum, Define::MAX_GOODS_SLOT_NUM);
}

void ShopData::AddUpkeepRatio(int value) {
  // A lower ratio is the better one. With a minimum of 50, a ratio of 53 changed by -5 stops at
  // 50.
  upkeepRatio_ = IntExtension::Clamp(upkeepRatio_ + value, Define::MIN_SHOP_UPKEEP_RATE, 100);
}

void ShopData::AddPopularityPlus(int value) {
  popularityPlus_ = IntExtension::Clamp(popularityPlus_ + value, 0, Define::MAX_SHOP_POPULARITY_PLUS);
}

void ShopData::AddMaxStockPlus(int num) {
  maxStockPlus_ = IntExtension::Clamp(maxStockPlus_ + num, initMaxStockPlus, Define::MAX_SHOP_MAXSTOCK_PLUS);
}

void ShopData::UseItem(const GoodsData& goods) {
  // Goods of another category change nothing and send no event.
  if (goods.category != GoodsCategory::Item) return;
  switch (goods.effectType) {
    case ItemEffectType::Upkeep:
      AddUpkeepRatio(-kItemStep);
      break;
    case ItemEffectType::Slot:
      AddGoodsSlotNum(1);
      break;
    case ItemEffectType::Popularity:
      AddPopularityPlus(kItemStep);
      break;
    case ItemEffectType::Stock:
      AddMaxStockPlus(kItemStep);
      break;
    default:
      break;
  }
  // Sent even when the value was already at its limit or the effect is not handled above. Ask
  // IsItemEffective beforehand to avoid spending an item for nothing.
  EventManager::Send(ShopItemUsedEvent{id, goods.id});
}

bool ShopData::IsItemEffective(ItemEffectType effectType) const {
  switch (effectType) {
    case ItemEffectType::Upkeep:
      // Upkeep improves downwards, so it is compared with its minimum, the other three with their
      // maximum.
      return upkeepRatio_ > Define::MIN_SHOP_UPKEEP_RATE;
    case ItemEffectType::Slot:
      return goodsSlotNum_ < Define::MAX_GOODS_SLOT_NUM;
    case ItemEffectType::Popularity:
      return popularityPlus_ < Define::MAX_SHOP_POPULARITY_PLUS;
    case ItemEffectType::Stock:
      return maxStockPlus_ < Define::MAX_SHOP_MAXSTOCK_PLUS;
    default:
      return false;
  }
}

void ShopData::NewGame() {
  // The starting values are columns, so ReadColumns must have run before this.
  upkeepRatio_ = initUpkeepRatio;
  goodsSlotNum_ = initGoodsSlotNum;
  popularityPlus_ = 0;
  maxStockPlus_ = initMaxStockPlus;
}

void ShopData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  // The order is the format: Deserialize tells the four ints apart by position alone, so a swap
  // made on one side would mix up the values without any error.
  StreamUtil::WriteInt(stream, popularityPlus_);
  StreamUtil::WriteInt(stream, goodsSlotNum_);
  StreamUtil::WriteInt(stream, maxStockPlus_);
  StreamUtil::WriteInt(stream, upkeepRatio_);
}

void ShopData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  popularityPlus_ = StreamUtil::ReadInt(stream);
  goodsSlotNum_ = StreamUtil::ReadInt(stream);
  maxStockPlus_ = StreamUtil::ReadInt(stream);
  upkeepRatio_ = StreamUtil::ReadInt(stream);
}

bool ShopData::NeedsCreateTakeData() const {
  // Must match the values set by NewGame. An improvement left out here would go unnoticed if it
  // were the only one to change.
  return upkeepRatio_ != initUpkeepRatio || goodsSlotNum_ != initGoodsSlotNum || popularityPlus_ != 0 ||
         maxStockPlus_ != initMaxStockPlus;
}

Ref<BaseData::ITakeData> ShopData::CreateTakeData() const { return New<TakeData>(*this); }

// Copies plain ints, so later changes to the row do not reach the copy.
ShopData::TakeData::TakeData(const ShopData& row)
    : TakeDataOf(row),
      UpkeepRatio(row.upkeepRatio_),
      GoodsSlotNum(row.goodsSlotNum_),
      PopularityPlus(row.popularityPlus_),
      MaxStockPlus(row.maxStockPlus_) {}

void ShopData::TakeData::ApplyTo(ShopData& shop) const {
  // Replaces all four values outright, so it has to come after NewGame, which would put the
  // starting values back.
  shop.upkeepRatio_ = UpkeepRatio;
  shop.goodsSlotNum_ = GoodsSlotNum;
  shop.popularityPlus_ = PopularityPlus;
  shop.maxStockPlus_ = MaxStockPlus;
  if (Config::DEBUG) {
    Log::Info(Concat(u"[引き継ぎ] [ｼｮｯﾌﾟ] ", shop.id, u", ", Data::Facility[shop.facilityId].Name(), u", UpkeepRatio ",
                     UpkeepRatio, u", GoodsSlotNum ", GoodsSlotNum, u", PopularityPlus ", PopularityPlus,
                     u", MaxStockPlus ", MaxStockPlus));
  }
}

void ShopData::TakeData::SerializeValues(OutputStream& stream) const {
  // Upkeep comes first here, while ShopData::Serialize begins with popularity, so neither reader
  // can be used on the other's data.
  StreamUtil::WriteInt(stream, UpkeepRatio);
  StreamUtil::WriteInt(stream, GoodsSlotNum);
  StreamUtil::WriteInt(stream, PopularityPlus);
  StreamUtil::WriteInt(stream, MaxStockPlus);
}

void ShopData::TakeData::DeserializeValues(InputStream& stream) {
  UpkeepRatio = StreamUtil::ReadInt(stream);
  GoodsSlotNum = StreamUtil::ReadInt(stream);
  PopularityPlus = StreamUtil::ReadInt(stream);
  MaxStockPlus = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
