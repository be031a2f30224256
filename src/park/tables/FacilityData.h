#pragma once

#include "framework/data/Location.h"
#include "framework/data/PointF.h"
#include "framework/data/Size.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class ChipData;
class EmotionConditionData;
class Entity;
class ResearchData;
class ShopData;

// Lasting bonuses of a facility, which carry over into a new lap.
enum class FacilityBonusFlags {
  None = 0,
  BuildCostFree = 1,
  BuildTimeFree = 2,
  ReleaseCostFree = 4,
  StockPlus = 8,
  HeightRaiseCostFree = 16,
};

constexpr FacilityBonusFlags operator|(FacilityBonusFlags a, FacilityBonusFlags b) {
  return FacilityBonusFlags{Ordinal(a) | Ordinal(b)};
}

// Something that the player can build and own: its costs, what it does for visitors, and how far it has come.
class FacilityData : public BaseData {
 public:
  class TakeData : public TakeDataOf<FacilityData> {
   public:
    FacilityBonusFlags BonusFlag = FacilityBonusFlags::None;

    TakeData() = default;
    explicit TakeData(const FacilityData& row);

   private:
    void ApplyTo(FacilityData& facility) const override;
    void SerializeValues(OutputStream& stream) const override;
    void DeserializeValues(InputStream& stream) override;
  };

  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_GOODS = 2;
  static constexpr int FLAG_DUMMY1 = 4;
  static constexpr int FLAG_NOTEXTENDABLE = 8;
  static constexpr int FLAG_ADD_ACTION_RECORD = 16;
  static constexpr int FLAG_HIDE_TICKET_FEE = 32;
  static constexpr int FLAG_FOR_STOP_BY = 64;
  static constexpr int FLAG_GOODS_SHARED = 128;
  static constexpr int FLAG_UNAVAILABLE_ZONE_FACIITY = 256;
  static constexpr int FLAG_VENDING_MACHINE = 512;

  static constexpr int ID_ENTRANCE_EXPANSION = 4;

  // Columns
  String orgName;  // "<m>" is the mascot's name.
  int rank = 0;    // The park rank that finds it; -1 leaves that to `termScript`.
  ScriptLines termScript;
  Array<int> seasonPopularityRates;  // Percent, by season.
  Array<int> statusRecoveryValues;   // By StatusType.
  Array<int> statusDecreaseValues;
  int emotionGroupId = 0;    // The PointType that it yields; -1 for none.
  int minPointCapacity = 0;  // At the highest level.
  int maxPointCapacity = 0;  // At level 1.
  Gender gender = Gender::NONE;
  int buildTime = 0;  // For each cell.
  int buildCost = 0;
  int buildAddCost = 0;  // For each piece already standing.
  int extendCost = 0;
  int heightRaiseCost = 0;
  int removalCost = 0;
  int priceRate = 0;  // Percent of the price tier.
  int upkeepRate = 0;
  int initPopularity = 0;
  int maxPopularityByResearch = 0;
  int maxPopularityByHeight = 0;
  int maxPopularityByRange = 0;
  int maxPopularityByZoneFacilities = 0;
  int minPopularityBasisByHeight = 0;
  int maxPopularityBasisByHeight = 0;  // Where that bonus is full; likewise the next two.
  int minPopularityBasisByRange = 0;
  int maxPopularityBasisByRange = 0;
  int minPopularityBasisByZoneFacilities = 0;
  int maxPopularityBasisByZoneFacilities = 0;
  int rangeEffectRange = 0;  // Attractions within this many cells gain `rangeEffectPopularity`.
  int rangeEffectPopularity = 0;
  int emotionId = 0;
  int emotionConditionId = 0;
  int minEmotionValue = 0;
  int maxEmotionValue = 0;
  int initStock = 0;
  Array<int> rankStocks;  // Pieces granted at ranks 1 to 5.
  String explain;
  ScriptLines builtScript;  // When the first piece is completed.
  ScriptLines usedScript;   // At the first use.
  int postTextId = 0;       // Posted at the first use. This link and those below are -1 for none.
  int chipDataId = 0;
  int attractionId = 0;
  int zoneId = 0;
  int mascotId = 0;
  int courseId = 0;
  int chipId = 0;
  int chipGroupId = 0;
  int researchId = 0;
  int shopId = 0;
  int thumbnailRes = 0;
  int thumbnailImgId = 0;
  Array<int> buildCommandIds;
  int searchRangeBonus = 0;

  // The park's state
  int Popularity = 0;
  int RawPopularity = 0;  // Before the season's rate and a recommendation.
  int nextSerialNumber = 0;
  int DailyUseCount = 0;
  int AnnualUseCount = 0;
  int TotalUseCount = 0;
  int TotalEmotionPoint = 0;
  int Level = 0;
  int Stock = 0;     // Pieces that the player may place.
  int BuildNum = 0;  // Pieces standing. Not saved: they are counted again as a map loads.
  int TotalBuiltCount = 0;

  // Names and lists

  String Name() const;
  bool CanEditName() const { return researchId >= 0 && IsExist(); }
  // The number that tells a piece from its fellows; empty for a unique facility.
  String GetSerialName(const Entity* entity) const;
  int GetNextSerialNumber() { return nextSerialNumber++; }
  bool IsUnique() const;
  bool IsBuildSelect() const;
  bool hasInformationForm() const;
  // Whether visitors can use it.
  bool CanUsed() const;
  // The new mark; a chip-group command has it while any of its members does.
  bool CheckNew() const;
  bool IsFoundByRankUp() const { return rank != -1; }
  bool HasRangeEffect() const { return rangeEffectRange >= 1 && rangeEffectPopularity > 0; }
  bool IsSouvenirZoneFacility() const;

  // Linked rows

  ChipData* GetChipData() const;
  ResearchData* GetResearchData() const;
  ShopData* GetShopData() const;
  EmotionConditionData* GetEmotionConditionData() const;
  int InitialGoodsId() const;
  int GoodsSlotNum() const;
  int GoodsGroupId() const;

  // Levels and research

  int GetMaxLevel() const;
  bool IsMaxLevel() const { return Level >= GetMaxLevel(); }
  // Keeps within the research's levels, and does nothing without any.
  void SetLevel(int level);
  // Also has the popularity of every piece worked out again.
  void LevelUp(int level);
  // The value at the current level, on a line from the first level to the highest.
  int EaseByLevel(int atFirst, int atHighest) const;
  bool IsUnlocked() const;
  bool CanResearch() const;
  bool IsResearchCompleted() const;
  bool CanResearchNow() const { return CanResearch() && !IsResearchCompleted() && IsExist(); }
  // NONE without research.
  TabCategory GetTabCategory() const;
  bool IsTabCategory(TabCategory category) const { return GetTabCategory() == category; }
  // The stars of a special power, and what they are worth.
  int GetSpecial(SpecialPowerType type) const;
  int GetSpecialEffectValue(SpecialPowerType type) const;

  // Stock

  void AddStock(int value);
  void SubStock(int value);
  bool CheckStock(int value) const { return Stock >= value; }
  // Pieces held but not placed; -1 for a facility that is not counted that way.
  int GetObjStock() const;
  void AddBuildNum(int value);
  void SubBuildNum(int value);

  // Money. "Regular" values ignore the closing hour and a missing way in; season -1 is the current one.

  int CalcBuildCost() const;
  int CalcExtendCost(int buildNum) const;
  int CalcHeightRaiseCost() const;
  int CalcRegularPopularity(int season = -1) const;
  int CalcRegularRawPopularity(int season = -1) const;
  int CalcRegularPrice() const;
  int CalcRegularUpkeep() const;
  int GetSeasonPopularityBonusRelativeRate(int season) const { return seasonPopularityRelativeRates_[season]; }

  // Bonuses

  FacilityBonusFlags BonusFlag() const { return bonusFlag_; }
  bool HasBonusFlag(FacilityBonusFlags bonus) const { return (bonusFlag_ | bonus) == bonusFlag_; }
  void EnableBonusFlag(FacilityBonusFlags bonus) { bonusFlag_ = bonusFlag_ | bonus; }
  void DisableBonusFlag(FacilityBonusFlags bonus);
  // Whether the bonus would do this facility any good.
  bool IsEffectiveBonus(FacilityBonusFlags bonus) const;
  void EnableAllBonus();

  // What it does for visitors

  int GetStatusRecoveryValue(int statusType, const List<int>& goodsDataIds = {}) const;
  int GetStatusDecreaseValue(int statusType) const;
  int GetEmotionValue() const;
  PointType GetPointType() const { return PointType{emotionGroupId}; }
  // The emotion that earns one point; it falls as the level rises.
  int GetPointCapacity() const { return EaseByLevel(maxPointCapacity, minPointCapacity); }

  // Counting. The first build and the first use run their scripts.

  void AddBuiltCount();
  void AddUseCount(int charaId);
  // Runs a script once the camera has moved to the facility.
  void ExecuteScript(const ScriptLines& script) const;

  // On the map

  bool IsExist() const;
  // The chip's entity at the cell, or else the first one of its attraction or zone; null when there is none.
  static Entity* TryGetEntity(const Location& loc, int chipDataId);
  static bool HasConstruction(const Location& loc, int chipDataId);
  // The middle of an attraction, or else the entity's position.
  static PointF GetCameraPositionIsometric(int facilityId, const Entity& entity);
  // What of the view about its camera position an attraction covers, in view units; empty for anything else.
  static Size GetCameraExtentIsometric(int facilityId);
  // The first shop with goods slots in the souvenir zone, or null.
  static Entity* GetSouvenirShopEntity();

  void OnLoaded() override;
  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  bool NeedsCreateTakeData() const override;
  Ref<ITakeData> CreateTakeData() const override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  bool IsChipGroupCommand() const;
  void OnFirstUse(int charaId) const;

  FacilityBonusFlags bonusFlag_ = FacilityBonusFlags::None;
  Array<int> seasonPopularityRelativeRates_;
};

}  // namespace merrow
