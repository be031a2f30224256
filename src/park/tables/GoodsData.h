#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class FacilityData;

enum class ImageSlotId;

// Something that shops sell, or an item that improves a shop. Goods level up as they sell.
class GoodsData : public BaseData {
 public:
  class TakeData : public TakeDataOf<GoodsData> {
   public:
    int Level = 0;
    int Stock = 0;  // Stored, but a new lap starts from `initStock`.

    TakeData() = default;
    explicit TakeData(const GoodsData& row);

   private:
    void ApplyTo(GoodsData& goods) const override;
    void SerializeValues(OutputStream& stream) const override;
    void DeserializeValues(InputStream& stream) override;
  };

  // Known to the player, but not yet found.
  static constexpr int STATE_RELEASED = 2;

  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_COMPLETE_TARGET = 2;

  // Indexes of `postTextIds`.
  static constexpr int POST_TEXT_COSPLAY = 0;
  static constexpr int POST_TEXT_LEVELUP = 1;

  // Columns
  GoodsCategory category = GoodsCategory::NONE;
  int groupId = 0;
  String name;
  GoodsType type = GoodsType::NONE;
  ItemEffectType effectType = ItemEffectType::NONE;
  String explain;
  Array<int> seasonStock;  // The point shop's least inventory, by season.
  int requiredLevel = 0;
  int minPrice = 0;  // Each min and max pair runs from level 1 to the highest.
  int maxPrice = 0;
  int popularity = 0;
  PointType purchasePointType = PointType::NONE;
  int purchasePointPrice = 0;
  int purchasePrice = 0;
  int upkeep = 0;
  int maxStockAdditionalNum = 0;
  int effectEmotionId = 0;
  int minEffectValue = 0;
  int maxEffectValue = 0;
  int effectEmotionId2 = 0;
  int minEffectValue2 = 0;
  int maxEffectValue2 = 0;
  Array<int> minStatusRecoveryValues;
  Array<int> maxStatusRecoveryValues;
  int cosplayRate = 0;
  int cosplayCharaRes = 0;
  int cosplayImgId = 0;  // The body of a buyer who dresses up; -1 for none.
  Array<int> postTextIds;
  int res = 0;
  int imgId = 0;
  int iconImgId = 0;
  int imageSlotId = 0;
  int initStock = 0;

  // The park's state
  int TimelinePostCount = 0;
  bool IsAvailableToday = false;  // At the point shop.

  // Neither of these leaves a new mark.
  void Find(bool isNew = true) override;
  void Release(bool isNew = true);

  // Level

  int Level() const { return level_; }
  bool IsMaxLevel() const;
  bool CanLevelUp() const;
  int RemainingSalesCountToLevelUp() const;
  float LevelUpGaugeValue() const;
  int TotalSalesCount() const { return totalSalesCount_; }
  // Gains at most one level a call.
  void AddSalesCount(int value);
  void LevelUp();

  // Values at the current level

  int EaseByLevel(int min, int max) const;
  int CalcPrice(bool isInStock) const { return isInStock ? EaseByLevel(minPrice, maxPrice) : minPrice; }
  int GetPriceRateByAffinity(const FacilityData& facility) const;
  // What the goods add to a purchase at that shop.
  int CalcAdditionalPrice(bool isInStock, const FacilityData& facility) const;
  int GetEmotionEffectValue1() const { return EaseByLevel(minEffectValue, maxEffectValue); }
  int GetEmotionEffectValue2() const { return EaseByLevel(minEffectValue2, maxEffectValue2); }
  int GetStatusRecoveryValue(int statusType) const;
  // What the goods add to the most that a shop can hold.
  int StockAdditionalNum(const FacilityData* facility) const;
  ImageSlotId GetImageSlotId() const;

  // Stock. `shop` says that the pieces come from, or go into, a shop's slot.

  int Stock() const { return stock_; }
  void AddStock(int num, bool shop = false);
  void SubStock(int num, bool shop = false);
  // How many shops carry the goods.
  int ShopNum() const { return shopNum_; }
  // Over the shops that carry the goods: the sum of their unit prices, or with `shopNum` their number.
  int CalcTotalCustomerUnitPrice(bool shopNum = false) const;

  // The point shop

  int InventoryNum() const { return inventoryNum_; }
  void SubInventoryNum(int num);
  static void UpdateInventory(int season, bool popup = false);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  bool NeedsCreateTakeData() const override;
  Ref<ITakeData> CreateTakeData() const override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int stock_ = 0;
  int inventoryNum_ = 0;
  int shopNum_ = 0;
  int level_ = 0;
  int salesCount_ = 0;  // Towards the next level.
  int totalSalesCount_ = 0;
};

}  // namespace merrow
