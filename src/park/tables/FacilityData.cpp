/*
 * Loads a facility's table row, sets up its park state for a new game, and looks after its level,
 * stock, building costs and bonuses, along with saving and carry-over. Linked rows are held as ids
 * and looked up on demand, with a fallback where a lookup finds nothing. Bonuses are bits in one
 * field: the cost methods test them, while StockPlus also adds stock at the moment it is granted.
 * Serialize and Deserialize pass the changing state as an unlabelled run of values, so the two
 * must agree on order and types.
 */
#include "park/tables/FacilityData.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionConditionData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

// Two counts of this size add up to 1,999,999,998, which still fits in an int, so AddBuildNum can
// add first and clamp afterwards.
constexpr int kMaxBuildNum = 999'999'999;

}  // namespace

// Cells are taken by position, not by name. A read added, dropped or moved here shifts every later
// column, so the table has to change with it.
void FacilityData::ReadColumns(StringArrayStream& cells) {
  orgName = cells.GetString();
  rank = cells.GetInt();
  termScript = cells.GetIntDoubleArray();
  seasonPopularityRates = cells.GetIntArray();
  statusRecoveryValues = cells.GetIntArray();
  statusDecreaseValues = cells.GetIntArray();
  emotionGroupId = cells.GetInt();
  minPointCapacity = cells.GetInt();
  maxPointCapacity = cells.GetInt();
  gender = cells.GetEnum<Gender>();
  buildTime = cells.GetInt();
  buildCost = cells.GetInt();
  buildAddCost = cells.GetInt();
  extendCost = cells.GetInt();
  heightRaiseCost = cells.GetInt();
  removalCost = cells.GetInt();
  priceRate = cells.GetInt();
  upkeepRate = cells.GetInt();
  initPopularity = cells.GetInt();
  maxPopularityByResearch = cells.GetInt();
  maxPopularityByHeight = cells.GetInt();
  maxPopularityByRange = cells.GetInt();
  maxPopularityByZoneFacilities = cells.GetInt();
  minPopularityBasisByHeight = cells.GetInt();
  maxPopularityBasisByHeight = cells.GetInt();
  minPopularityBasisByRange = cells.GetInt();
  maxPopularityBasisByRange = cells.GetInt();
  minPopularityBasisByZoneFacilities = cells.GetInt();
  maxPopularityBasisByZoneFacilities = cells.GetInt();
  rangeEffectRange = cells.GetInt();
  rangeEffectPopularity = cells.GetInt();
  emotionId = cells.GetInt();
  emotionConditionId = cells.GetInt();
  minEmotionValue = cells.GetInt();
  maxEmotionValue = cells.GetInt();
  initStock = cells.GetInt();
  rankStocks = cells.GetIntArray();
  explain = cells.GetString();
  builtScript = cells.GetIntDoubleArray();
  usedScript = cells.GetIntDoubleArray();
  postTextId = cells.GetInt();
  chipDataId = cells.GetInt();
  attractionId = cells.GetInt();
  zoneId = cells.GetInt();
  mascotId = cells.GetInt();
  courseId = cells.GetInt();
  chipId = cells.GetInt();
  chipGroupId = cells.GetInt();
  researchId = cells.GetInt();
  shopId = cells.GetInt();
  thumbnailRes = cells.GetInt();
  thumbnailImgId = cells.GetInt();
  buildCommandIds = cells.GetIntArray();
  searchRangeBonus = cells.GetInt();
  flag = cells.GetInt();
}

void FacilityData::OnLoaded() {
  if (!seasonPopularityRates) return;
  // Works on a clone so that the column itself stays in plain percent. The relative rates are
  // distances from 100: 120 becomes 20, and 80 becomes -20.
  seasonPopularityRelativeRates_ = seasonPopularityRates.Clone();
  for (int& rate : seasonPopularityRelativeRates_) rate -= 100;
}

void FacilityData::NewGame() {
  DailyUseCount = AnnualUseCount = TotalUseCount = TotalEmotionPoint = 0;
  nextSerialNumber = BuildNum = TotalBuiltCount = 0;
  // Carried-over bonuses have to be applied after this reset, which would otherwise wipe the flags
  // and put Stock back to initStock.
  bonusFlag_ = FacilityBonusFlags::None;
  Popularity = initPopularity;
  Level = 1;
  Stock = initStock;
  if (Check(FLAG_INIT_FOUND)) Find(Data::Chip[chipDataId].type != ChipType::Destroy);
}

// Linked rows

ChipData* FacilityData::GetChipData() const { return Data::Chip.Find(chipDataId); }
ResearchData* FacilityData::GetResearchData() const { return Data::Research.Find(researchId); }
ShopData* FacilityData::GetShopData() const { return Data::Shop.Find(shopId); }

EmotionConditionData* FacilityData::GetEmotionConditionData() const {
  return Data::EmotionCondition.Find(emotionConditionId);
}

int FacilityData::InitialGoodsId() const {
  const ShopData* shop = GetShopData();
  return shop ? shop->initGoodsId : -1;
}

// A facility without a shop row still reports five slots, so the result alone does not tell
// whether there is a shop.
int FacilityData::GoodsSlotNum() const {
  constexpr int kSlotsWithoutShop = 5;
  const ShopData* shop = GetShopData();
  return shop ? shop->GoodsSlotNum() : kSlotsWithoutShop;
}

int FacilityData::GoodsGroupId() const {
  const ShopData* shop = GetShopData();
  return shop ? shop->goodsGroupId : -1;
}

// Levels

int FacilityData::GetMaxLevel() const {
  const ResearchData* research = GetResearchData();
  // The floor of 1 covers research with a maxLevel of 0 or less, and keeps the step count in
  // EaseByLevel from going negative.
  return research ? std::max(1, research->maxLevel) : 1;
}

void FacilityData::SetLevel(int level) {
  const ResearchData* research = GetResearchData();
  // The test for a positive maxLevel also guards the clamp, whose lower bound must not exceed its
  // upper one. With a maxLevel of 5, level 9 becomes 5 and level 0 becomes 1.
  if (research && research->maxLevel > 0) Level = std::clamp(level, 1, research->maxLevel);
}

int FacilityData::EaseByLevel(int atFirst, int atHighest) const {
  // Levels start at 1 but steps at 0, so both are lowered by one: level 3 of 5 is step 2 of 4,
  // halfway between the two values.
  return Graph::Easing(atFirst, atHighest, GetMaxLevel() - 1, Level - 1, 0);
}

// Stock and costs

void FacilityData::AddStock(int value) { Stock = std::clamp(Stock + value, 0, Define::MAX_FACILITY_STOCK); }
// Goes through AddStock to share its limits: taking 5 from a stock of 3 leaves 0.
void FacilityData::SubStock(int value) { AddStock(-value); }
void FacilityData::AddBuildNum(int value) { BuildNum = std::clamp(BuildNum + value, 0, kMaxBuildNum); }
void FacilityData::SubBuildNum(int value) { AddBuildNum(-value); }

int FacilityData::CalcBuildCost() const {
  // Each standing piece makes the next one dearer: with a buildCost of 1000, a buildAddCost of 200
  // and 3 pieces standing, the next costs 1600. The result depends on BuildNum having been counted
  // for the loaded map.
  return HasBonusFlag(FacilityBonusFlags::BuildCostFree) ? 0 : buildCost + buildAddCost * BuildNum;
}

int FacilityData::CalcExtendCost(int buildNum) const {
  // The parameter is the number of pieces to charge for, not the BuildNum field, and the rate does
  // not grow with what already stands. BuildCostFree waives this cost too.
  return HasBonusFlag(FacilityBonusFlags::BuildCostFree) ? 0 : buildNum * extendCost;
}

int FacilityData::CalcHeightRaiseCost() const {
  return HasBonusFlag(FacilityBonusFlags::HeightRaiseCostFree) ? 0 : heightRaiseCost;
}

// Bonuses

void FacilityData::DisableBonusFlag(FacilityBonusFlags bonus) {
  // Clears just the given bits: 9 (BuildCostFree and StockPlus) without 8 leaves 1.
  bonusFlag_ = FacilityBonusFlags{Ordinal(bonusFlag_) & ~Ordinal(bonus)};
}

bool FacilityData::IsEffectiveBonus(FacilityBonusFlags bonus) const {
  // Without research no bonus counts as effective, so EnableAllBonus leaves such a facility
  // unchanged.
  if (bonus == FacilityBonusFlags::None || researchId < 0) return false;
  // The argument may combine several bonuses, and one that does not suit the chip makes the whole
  // combination ineffective. The test holds when adding the bit changes nothing: 24 | 8 is still
  // 24, so 24 includes StockPlus.
  const auto includes = [&](FacilityBonusFlags one) { return (bonus | one) == bonus; };
  const ChipData& chip = Data::Chip[chipDataId];
  if (includes(FacilityBonusFlags::StockPlus) && !chip.IsRectSelect() && !chip.IsRangeSelect()) return false;
  return !includes(FacilityBonusFlags::HeightRaiseCostFree) || chip.CanHeightChange() || chip.CanFenceHeightChange();
}

void FacilityData::EnableAllBonus() {
  using enum FacilityBonusFlags;
  for (const FacilityBonusFlags bonus :
       {BuildCostFree, BuildTimeFree, ReleaseCostFree, StockPlus, HeightRaiseCostFree}) {
    // Skipping bonuses already held keeps a second call from adding the StockPlus pieces again.
    if (!IsEffectiveBonus(bonus) || HasBonusFlag(bonus)) continue;
    EnableBonusFlag(bonus);
    if (bonus == StockPlus) AddStock(Define::FACILITY_BONUS_INIT_STOCK_ADDITION_NUM);
  }
}

// Saving and carrying over

void FacilityData::Serialize(OutputStream& stream) const {
  // The base record, but for the new mark: a facility is found only once, so a mark that a screen has shown and left
  // for the next clearing is one that nothing will set again. It is kept as gone, since the flag that would clear it
  // is not saved and the mark would come back in the park loaded from this save.
  StreamUtil::WriteInt(stream, state_);
  StreamUtil::WriteBoolean(stream, new_ && !deleteNew_);
  // From here on the order must match Deserialize line for line.
  StreamUtil::WriteInt(stream, Level);
  StreamUtil::WriteInt(stream, Popularity);
  StreamUtil::WriteInt(stream, nextSerialNumber);
  StreamUtil::WriteInt(stream, DailyUseCount);
  StreamUtil::WriteInt(stream, AnnualUseCount);
  StreamUtil::WriteInt(stream, TotalUseCount);
  StreamUtil::WriteInt(stream, TotalEmotionPoint);
  StreamUtil::WriteInt(stream, TotalBuiltCount);
  StreamUtil::WriteInt(stream, Stock);
  StreamUtil::WriteInt(stream, RawPopularity);
  StreamUtil::WriteInt(stream, Ordinal(bonusFlag_));
}

void FacilityData::Deserialize(InputStream& stream) {
  // Serialize writes the base part itself, as an int and a boolean. The base class must read
  // exactly those two before Level is taken.
  BaseData::Deserialize(stream);
  Level = StreamUtil::ReadInt(stream);
  Popularity = StreamUtil::ReadInt(stream);
  nextSerialNumber = StreamUtil::ReadInt(stream);
  DailyUseCount = StreamUtil::ReadInt(stream);
  AnnualUseCount = StreamUtil::ReadInt(stream);
  TotalUseCount = StreamUtil::ReadInt(stream);
  TotalEmotionPoint = StreamUtil::ReadInt(stream);
  TotalBuiltCount = StreamUtil::ReadInt(stream);
  Stock = StreamUtil::ReadInt(stream);
  RawPopularity = StreamUtil::ReadInt(stream);
  // The bits are stored as a plain number, so changing an enumerator's value would change the
  // meaning of existing saves.
  bonusFlag_ = FacilityBonusFlags{StreamUtil::ReadInt(stream)};
}

bool FacilityData::NeedsCreateTakeData() const { return bonusFlag_ != FacilityBonusFlags::None; }

Ref<BaseData::ITakeData> FacilityData::CreateTakeData() const { return New<TakeData>(*this); }

// Of the facility's own state only the bonus bits are copied; level, popularity and counts stay
// behind.
FacilityData::TakeData::TakeData(const FacilityData& row) : TakeDataOf(row), BonusFlag(row.bonusFlag_) {}

void FacilityData::TakeData::ApplyTo(FacilityData& facility) const {
  // Replaces the flags rather than merging them, and comes first because the StockPlus test below
  // reads them. The flag by itself adds no pieces, so they are granted here as they are in
  // EnableAllBonus.
  facility.bonusFlag_ = BonusFlag;
  if (facility.HasBonusFlag(FacilityBonusFlags::StockPlus))
    facility.AddStock(Define::FACILITY_BONUS_INIT_STOCK_ADDITION_NUM);
  if (Config::DEBUG) {
    Log::Info(Concat(u"[引き継ぎ] [施設] ", facility.id, u", ", facility.Name(), u", bonus ", Ordinal(BonusFlag)));
  }
}

void FacilityData::TakeData::SerializeValues(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, Ordinal(BonusFlag));
}

void FacilityData::TakeData::DeserializeValues(InputStream& stream) {
  BonusFlag = FacilityBonusFlags{StreamUtil::ReadInt(stream)};
}

}  // namespace merrow
