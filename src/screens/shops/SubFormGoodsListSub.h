#pragma once

#include <functional>

#include "screens/shops/SubFormGoodsList.h"

namespace merrow {

class Entity;
class FacilityData;
class GoodsData;

// Has the player choose goods for a slot of a shop, or an item to use on it. The caller acts on the choice.
class SubFormGoodsListSub : public SubFormGoodsList {
 public:
  enum class Mode { Goods, Item };
  // The entries of the dialog row GoodsListExplain.
  enum Explanation { kRemoves, kCannotRemove, kNoEffect };
  // Gets -1 for emptying the slot. It is not called when the player leaves.
  using Callback = std::function<void(int goodsId)>;

  // For a slot. The entity, which may be null, numbers the shop's name.
  SubFormGoodsListSub(int facilityId, bool removable, Ref<Entity> shopEntity, int defaultGoodsId, Callback callback);
  SubFormGoodsListSub(Mode mode, int facilityId, Callback callback);
  ~SubFormGoodsListSub() override;

  bool Init() override;
  bool Update() override;
  void OnChangeSelectScrollList(int id) override { UpdateInfo(); }
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;

 private:
  struct Entry {
    enum class Type { Goods, Remove, Shop };

    Type type;
    GoodsData* data = nullptr;  // Only for Goods.

    String Name() const;
  };

  List<Entry> MakeEntries() const;
  void UpdateList();
  void UpdateInfo();
  int Selected() const { return SelectedRow(mode_ == Mode::Goods ? GOODS_LIST : ITEM_LIST); }
  int Affinity(const GoodsData* goods) const;
  // False for an item that can do no more for the shop.
  bool IsEffective(const GoodsData* goods) const;
  void OpenShop();
  void ConfirmItem(const GoodsData& item);
  void Answer(int goodsId);

  Mode mode_ = Mode::Goods;
  const FacilityData& facility_;
  bool removable_ = false;
  Ref<Entity> shopEntity_;
  int defaultGoodsId_ = -1;
  Callback callback_;
  List<Entry> entries_;
  const GoodsData* confirmedItem_ = nullptr;
  int dispInfo_ = -1;  // The row whose details are shown.
  bool needsUpdateList_ = false;
};

}  // namespace merrow
