#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class GoodsData;

// What a shop adds to its facility row: the goods that suit it, and the improvements bought with items.
class ShopData : public BaseData {
 public:
  class TakeData : public TakeDataOf<ShopData> {
   public:
    int UpkeepRatio = 0;
    int GoodsSlotNum = 0;
    int PopularityPlus = 0;
    int MaxStockPlus = 0;

    TakeData() = default;
    explicit TakeData(const ShopData& row);

   private:
    void ApplyTo(ShopData& shop) const override;
    void SerializeValues(OutputStream& stream) const override;
    void DeserializeValues(InputStream& stream) override;
  };

  // The answers of GetAffinity, best first.
  static constexpr int kAffinityOwn = 0;
  static constexpr int kAffinitySuitable = 1;
  static constexpr int kAffinityPoor = 2;

  // Columns
  int facilityId = 0;
  int researchId = 0;
  int initMaxStockPlus = 0;
  int initUpkeepRatio = 0;
  int initGoodsSlotNum = 0;
  int goodsGroupId = 0;
  GoodsType goodsType0 = GoodsType::NONE;  // The shop's own type; the next three suit it.
  GoodsType goodsType1 = GoodsType::NONE;
  GoodsType goodsType2 = GoodsType::NONE;
  GoodsType goodsType3 = GoodsType::NONE;
  int initGoodsId = 0;  // In the first slot of a new shop; -1 for none.
  String initGoodsName;
  GoodsType initGoodsType = GoodsType::NONE;
  int goodsGroupIdCheck = 0;

  int GetAffinity(const GoodsData* goods) const;

  // Improvements. Each stays within its limits.

  // The percentage of the upkeep that is paid.
  int UpkeepRatio() const { return upkeepRatio_; }
  int GoodsSlotNum() const { return goodsSlotNum_; }
  int PopularityPlus() const { return popularityPlus_; }
  int MaxStockPlus() const { return maxStockPlus_; }
  void SetGoodsSlotNum(int num);
  void AddUpkeepRatio(int value);
  void AddGoodsSlotNum(int num) { SetGoodsSlotNum(goodsSlotNum_ + num); }
  void AddPopularityPlus(int value);
  void AddMaxStockPlus(int num);
  // The caller takes the item from the stock.
  void UseItem(const GoodsData& goods);
  bool IsItemEffective(ItemEffectType effectType) const;

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  bool NeedsCreateTakeData() const override;
  Ref<ITakeData> CreateTakeData() const override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int upkeepRatio_ = 0;
  int goodsSlotNum_ = 0;
  int popularityPlus_ = 0;
  int maxStockPlus_ = 0;
};

}  // namespace merrow
