/*
 * Keeps the park's stock, sales, level and point shop inventory for each kind of goods.
 * AddSalesCount drives the level, and prices and effects are worked out from the level on each
 * call through EaseByLevel, not stored. AddStock and SubStock move the stock and also keep the
 * number of shops that carry the goods. A save restores the state through Deserialize, while a new
 * lap takes over only the level and the fact that the goods are known, through TakeData.
 */
#include "park/tables/GoodsData.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/components/ImageSlotId.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"
#include "park/world/EventManager.h"

namespace merrow {

namespace {

constexpr int kSalesPerLevel = Define::NEEDED_GOODS_SALES_COUNT_FOR_LEVEL_UP;

// Callers add and subtract in 64 bits, so nothing overflows before the clamp: 3 pieces less 5 give
// 0, and a sum past INT32_MAX stays there.
int ClampStock(int64_t stock) { return static_cast<int>(std::clamp<int64_t>(stock, 0, INT32_MAX)); }

// In percent, from the research of the Stock power.
int StockResearchRate(const ShopData& shop) {
  const ResearchData* research = Data::Research.Find(shop.researchId);
  const int stars = research ? research->GetSpecial(SpecialPowerType::Stock) : 0;
  const SubjectData* subject = stars > 0 ? research->GetSubjectByType(SpecialPowerType::Stock) : nullptr;
  // Stars beyond the end of `effectValues` use its last entry: with 10, 20, 30, two stars give 120
  // and five give 130. Without research, stars or a Stock subject, 100 leaves the number as it is.
  return subject ? 100 + subject->effectValues[std::min(stars, subject->effectValues.Length()) - 1] : 100;
}

}  // namespace

void GoodsData::ReadColumns(StringArrayStream& cells) {
  category = cells.GetEnum<GoodsCategory>();
  groupId = cells.GetInt();
  name = cells.GetString();
  type = cells.GetEnum<GoodsType>();
  effectType = cells.GetEnum<ItemEffectType>();
  explain = cells.GetString();
  seasonStock = cells.GetIntArray();
  requiredLevel = cells.GetInt();
  minPrice = cells.GetInt();
  maxPrice = cells.GetInt();
  popularity = cells.GetInt();
  purchasePointType = cells.GetEnum<PointType>();
  purchasePointPrice = cells.GetInt();
  purchasePrice = cells.GetInt();
  upkeep = cells.GetInt();
  maxStockAdditionalNum = cells.GetInt();
  effectEmotionId = cells.GetInt();
  minEffectValue = cells.GetInt();
  maxEffectValue = cells.GetInt();
  effectEmotionId2 = cells.GetInt();
  minEffectValue2 = cells.GetInt();
  maxEffectValue2 = cells.GetInt();
  minStatusRecoveryValues = cells.GetIntArray();
  maxStatusRecoveryValues = cells.GetIntArray();
  cosplayRate = cells.GetInt();
  cosplayCharaRes = cells.GetInt();
  cosplayImgId = cells.GetInt();
  postTextIds = cells.GetIntArray();
  res = cells.GetInt();
  imgId = cells.GetInt();
  iconImgId = cells.GetInt();
  imageSlotId = cells.GetInt();
  initStock = cells.GetInt();
  flag = cells.GetInt();
}

void GoodsData::Find(bool isNew) { BaseData::Find(false); }

void GoodsData::Release(bool isNew) {
  // Goods already found must not fall back to released.
  if (isFound()) return;
  state_ = STATE_RELEASED;
  new_ = false;
}

// Level

bool GoodsData::IsMaxLevel() const { return level_ >= Define::MAX_GOODS_LEVEL; }

bool GoodsData::CanLevelUp() const { return !IsMaxLevel() && salesCount_ >= kSalesPerLevel; }

int GoodsData::RemainingSalesCountToLevelUp() const { return IsMaxLevel() ? 0 : kSalesPerLevel - salesCount_; }

float GoodsData::LevelUpGaugeValue() const {
  // The clamp matters because AddSalesCount can leave more than a level's worth of sales behind.
  return IsMaxLevel() ? 0 : std::clamp(static_cast<float>(salesCount_) / kSalesPerLevel, 0.0f, 1.0f);
}

void GoodsData::AddSalesCount(int value) {
  if (value < 1) return;
  salesCount_ += value;
  totalSalesCount_ += value;
  // The surplus waits for the next call. If a level took 10 sales, 8 in hand plus 15 would give
  // one level and leave 13; one more sale makes 14, gives another level and leaves 4.
  if (!CanLevelUp()) return;
  LevelUp();
  salesCount_ -= kSalesPerLevel;
  WishTextData::PostIfAny(postTextIds[POST_TEXT_LEVELUP], {-1, WishTextData::GoodsTarget(id)});
}

void GoodsData::LevelUp() {
  level_ = std::clamp(level_ + 1, 1, Define::MAX_GOODS_LEVEL);
  EventManager::Send(GoodsDidLevelUpEvent{id});
}

// Values at the current level

int GoodsData::EaseByLevel(int min, int max) const {
  // Level 1 is step 0 and the highest level is the last step, so the two ends give `min` and `max`
  // themselves.
  return Graph::Easing(min, max, Define::MAX_GOODS_LEVEL - 1, level_ - 1, 0);
}

int GoodsData::GetPriceRateByAffinity(const FacilityData& facility) const {
  const ShopData* shop = facility.GetShopData();
  // A facility with no shop counts as suitable.
  return Define::GOODS_PRICE_RATE[shop ? shop->GetAffinity(this) : ShopData::kAffinitySuitable];
}

int GoodsData::CalcAdditionalPrice(bool isInStock, const FacilityData& facility) const {
  return GetPriceRateByAffinity(facility) * CalcPrice(isInStock) / 100;
}

int GoodsData::GetStatusRecoveryValue(int statusType) const {
  return EaseByLevel(minStatusRecoveryValues[statusType], maxStatusRecoveryValues[statusType]);
}

int GoodsData::StockAdditionalNum(const FacilityData* facility) const {
  const ShopData* shop = facility ? facility->GetShopData() : nullptr;
  if (!shop) return maxStockAdditionalNum;
  // Affinity can only lower the number, as its rate is cut at 100; research may raise it again.
  // Fractions are dropped at each division: 10 pieces at an affinity rate of 50 give 5, and
  // research at 130 makes that 6.
  const int suited = maxStockAdditionalNum * std::min(100, Define::GOODS_AFFINITY_RATE[shop->GetAffinity(this)]) / 100;
  return suited * StockResearchRate(*shop) / 100;
}

ImageSlotId GoodsData::GetImageSlotId() const { return ImageSlotId{imageSlotId}; }

// Stock

void GoodsData::AddStock(int num, bool shop) {
  stock_ = ClampStock(int64_t{stock_} + num);
  if (isUnfound()) Find();
  // Counts the shops afresh from their slots, so a slot that is being emptied must be changed
  // before this call.
  if (shop) shopNum_ = CalcTotalCustomerUnitPrice(true);
}

void GoodsData::SubStock(int num, bool shop) {
  stock_ = ClampStock(int64_t{stock_} - num);
  // Adds one shop without looking at the slots, and stops at 255 because the save holds the number
  // in one byte.
  if (shop) shopNum_ = std::min(shopNum_ + 1, UINT8_MAX);
}

void GoodsData::SubInventoryNum(int num) { inventoryNum_ = std::max(0, inventoryNum_ - num); }

void GoodsData::UpdateInventory(int season, bool popup) {
  for (GoodsData& goods : Data::Goods) {
    // The season's stock is a floor: 2 left with 5 due become 5, but 7 stay 7. SubInventoryNum
    // doesn't touch `IsAvailableToday`, so goods that sell out keep it until the next update.
    goods.inventoryNum_ = std::max(goods.inventoryNum_, goods.seasonStock[season]);
    goods.IsAvailableToday = goods.inventoryNum_ > 0;
  }
}

// A new park, saving and carrying over

void GoodsData::NewGame() {
  // Must come before Find, or goods found from the start would end up unfound.
  state_ = STATE_UNFOUND;
  stock_ = initStock;
  level_ = 1;
  inventoryNum_ = salesCount_ = totalSalesCount_ = 0;
  if (Check(FLAG_INIT_FOUND)) Find();
}

void GoodsData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, stock_);
  StreamUtil::WriteInt(stream, inventoryNum_);
  StreamUtil::WriteByte(stream, shopNum_);
  StreamUtil::WriteByte(stream, TimelinePostCount);
  StreamUtil::WriteInt(stream, level_);
  StreamUtil::WriteInt(stream, salesCount_);
  StreamUtil::WriteInt(stream, totalSalesCount_);
  StreamUtil::WriteBoolean(stream, IsAvailableToday);
}

void GoodsData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  stock_ = StreamUtil::ReadInt(stream);
  inventoryNum_ = StreamUtil::ReadInt(stream);
  // Read unsigned, since a count from 128 to 255 would turn negative in a signed byte.
  shopNum_ = StreamUtil::ReadUnsignedByte(stream);
  TimelinePostCount = StreamUtil::ReadByte(stream);
  level_ = StreamUtil::ReadInt(stream);
  salesCount_ = StreamUtil::ReadInt(stream);
  totalSalesCount_ = StreamUtil::ReadInt(stream);
  IsAvailableToday = StreamUtil::ReadBoolean(stream);
}

bool GoodsData::NeedsCreateTakeData() const { return isFound() || state_ == STATE_RELEASED; }

Ref<BaseData::ITakeData> GoodsData::CreateTakeData() const { return New<TakeData>(*this); }

GoodsData::TakeData::TakeData(const GoodsData& row) : TakeDataOf(row), Level(row.level_), Stock(row.stock_) {}

void GoodsData::TakeData::ApplyTo(GoodsData& goods) const {
  goods.level_ = Level;
  // Goods that NewGame has already found stay found. NewGame must run before this, as it puts the
  // level back to 1.
  goods.Release();
  if (Config::DEBUG) {
    Log::Info(Concat(u"[引き継ぎ] [ｸﾞｯｽﾞ] ", goods.id, u", ", goods.name, u", Lv.", Level, u", ", goods.stock_,
                     u"(ﾃﾞｰﾀ内", Stock, u")個"));
  }
}

void GoodsData::TakeData::SerializeValues(OutputStream& stream) const {
  // Only 16 bits are stored, so a stock of 40000 goes in as 32767 and doesn't wrap to a negative
  // number.
  StreamUtil::WriteShort(stream, std::min(Level, INT16_MAX));
  StreamUtil::WriteShort(stream, std::min(Stock, INT16_MAX));
}

void GoodsData::TakeData::DeserializeValues(InputStream& stream) {
  Level = StreamUtil::ReadShort(stream);
  Stock = StreamUtil::ReadShort(stream);
}

}  // namespace merrow
