/*
 * Builds the rows from the goods or items held and hands the player's choice to a callback.
 * UpdateList makes entries_ and from them the parallel lists behind the rows, so that one row
 * number fits them all, and UpdateInfo copies out the details of the selected row. Choosing goods
 * or the removal answers at once, while an item first goes through a confirmation screen, whose
 * Yes is picked up by Update.
 */
#include "screens/shops/SubFormGoodsListSub.h"

#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ShopData.h"
#include "park/util/SoundDefine.h"
#include "park/world/Entity.h"
#include "park/world/Toast.h"
#include "screens/shops/ShopElements.h"
#include "screens/shops/SubFormItemConfirmationSub.h"
#include "screens/shops/SubFormShopSub.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// The command rows have no data, so their text comes from the dialog row: entry 0 for Remove, 1
// for Shop.
String SubFormGoodsListSub::Entry::Name() const {
  return data ? data->name : DialogData::Get(DialogData::GoodsListRemove, type == Type::Remove ? 0 : 1);
}

SubFormGoodsListSub::SubFormGoodsListSub(int facilityId, bool removable, Ref<Entity> shopEntity, int defaultGoodsId,
                                         Callback callback)
    : facility_(Data::Facility[facilityId]),
      removable_(removable),
      shopEntity_(std::move(shopEntity)),
      defaultGoodsId_(defaultGoodsId),
      callback_(std::move(callback)) {}

SubFormGoodsListSub::SubFormGoodsListSub(Mode mode, int facilityId, Callback callback)
    : mode_(mode), facility_(Data::Facility[facilityId]), callback_(std::move(callback)) {}

// The header only forward-declares Entity, so the destructor stands here, where the type behind
// shopEntity_ is complete.
SubFormGoodsListSub::~SubFormGoodsListSub() = default;

bool SubFormGoodsListSub::Init() {
  title_ = DialogData::Get(DialogData::TitleGoodsList, Ordinal(mode_));
  shopName_ = Numbered(facility_.Name(), facility_.GetSerialName(shopEntity_.Get()));
  GotoTimeLineFrame(mode_ == Mode::Goods ? Goods : Item);
  UpdateList();
  return SubFormGoodsList::Init();
}

// With three goods held, Goods mode gives Remove, the three goods and, once the shop's menu entry
// is found, Shop: five rows. Item mode gives the items alone.
List<SubFormGoodsListSub::Entry> SubFormGoodsListSub::MakeEntries() const {
  List<Entry> entries;
  for (GoodsData* goods : mode_ == Mode::Goods ? Shopping::HeldGoods() : Shopping::HeldItems())
    entries.Add({Entry::Type::Goods, goods});
  if (mode_ == Mode::Item) return entries;
  entries.Insert(0, {Entry::Type::Remove});
  const MenuData* shopMenu = FormUtil::GetMenuData(u"SubFormShopSub");
  if (shopMenu && shopMenu->isFound()) entries.Add({Entry::Type::Shop});
  return entries;
}

void SubFormGoodsListSub::UpdateList() {
  needsUpdateList_ = false;
  entries_ = MakeEntries();
  // The default serves a single build. The exchange leaves -1, so a rebuild after a visit to the
  // shop does not go back to the goods first asked for.
  const int defaultId = std::exchange(defaultGoodsId_, -1);
  initialSelected_ =
      entries_.FindIndex([defaultId](const Entry& entry) { return entry.data && entry.data->id == defaultId; });
  AppData::DeleteNew(Data::Goods);

  goodsNames_.Clear();
  goodsImgIds_ = goodsOwnNums_ = levelValues_ = compatiFrames_ = nameColors_ = {};
  isNews_ = isRemoves_ = {};
  for (const Entry& entry : entries_) {
    const GoodsData* goods = entry.data;
    goodsNames_.Add(entry.Name());
    // A command row has null goods and adds fixed values instead, so that the lists stay equally
    // long.
    goodsImgIds_.Add(goods ? goods->iconImgId : -1);
    goodsOwnNums_.Add(goods ? goods->Stock() : -1);
    levelValues_.Add(goods ? goods->Level() : 1);
    compatiFrames_.Add(Affinity(goods));
    nameColors_.Add(RowNameColor(IsEffective(goods)));
    isNews_.Add(goods && goods->isNew());
    isRemoves_.Add(!goods);
  }
  // The scroll list is set up for the new rows before UpdateInfo asks it which one is selected.
  InitScrollList();
  UpdateInfo();
}

// Without a valid row, or on the Shop row, both visible flags end up false and the other fields
// keep their last values.
void SubFormGoodsListSub::UpdateInfo() {
  dispInfo_ = Selected();
  const Entry* entry = dispInfo_ >= 0 && dispInfo_ < entries_.Count() ? &entries_[dispInfo_] : nullptr;
  infoVisible_ = entry && entry->type == Entry::Type::Goods;
  removeVisible_ = entry && entry->type == Entry::Type::Remove;
  if (removeVisible_) explain_ = DialogData::Get(DialogData::GoodsListExplain, removable_ ? kRemoves : kCannotRemove);
  if (!infoVisible_) return;

  const GoodsData& goods = *entry->data;
  const EmotionData* emotion = Data::Emotion.Find(goods.effectEmotionId);
  explain_ = goods.explain;
  compatiFrame_ = Affinity(&goods);
  price_ = goods.CalcAdditionalPrice(/*isInStock=*/true, facility_);
  effectFrame_ = emotion ? emotion->iconSebFrame : 0;
  effectValue_ = goods.GetEmotionEffectValue1();
  stockNum_ = goods.StockAdditionalNum(&facility_);
  gaugeValue_ = goods.LevelUpGaugeValue();
}

// A facility without shop data takes all goods as suitable.
int SubFormGoodsListSub::Affinity(const GoodsData* goods) const {
  const ShopData* shop = facility_.GetShopData();
  return shop ? shop->GetAffinity(goods) : ShopData::kAffinitySuitable;
}

// Just goods of the Item category can fail here, and only against shop data; null, the command
// rows, passes. The answer colours the row's name and decides whether ConfirmItem refuses.
bool SubFormGoodsListSub::IsEffective(const GoodsData* goods) const {
  const ShopData* shop = facility_.GetShopData();
  return !shop || !goods || goods->category != GoodsCategory::Item || shop->IsItemEffective(goods->effectType);
}

bool SubFormGoodsListSub::Update() {
  if (needsUpdateList_) UpdateList();
  if (Selected() != dispInfo_) UpdateInfo();
  // Set by the confirmation's callback. The exchange clears it, so one Yes gives one answer.
  if (const GoodsData* item = std::exchange(confirmedItem_, nullptr)) {
    Answer(item->id);
    result_ = 1;
    Close();
  }
  SubFormGoodsList::Update();
  return true;
}

bool SubFormGoodsListSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= entries_.Count()) return false;  // A row drawn for another screen's list.
  UpdateInfo();
  const auto [type, goods] = entries_[id];
  if (type == Entry::Type::Shop) {
    OpenShop();
    return false;
  }
  if (goods && goods->category == GoodsCategory::Item) {
    ConfirmItem(*goods);
    return false;
  }
  // Null goods mean the Remove row here, since Shop has returned above. Goods need a stock of at
  // least 1, the removal needs removable_.
  if (goods ? goods->Stock() <= 0 : !removable_) return false;
  apdat_.PlaySe(goods ? SoundDefine::SettingChange : SoundDefine::GoodsRemove);
  Answer(goods ? goods->id : -1);
  return true;
}

void SubFormGoodsListSub::OpenShop() {
  apdat_.PlaySe(SoundDefine::GoodsShop);
  Push(New<SubFormShopSub>(facility_.shopId));
  needsUpdateList_ = true;
}

void SubFormGoodsListSub::ConfirmItem(const GoodsData& item) {
  if (!IsEffective(&item)) {
    apdat_.PlaySe(SoundDefine::Disable);
    Toast::Clear();
    Toast::Add(DialogData::Get(DialogData::GoodsListExplain, kNoEffect), Toast::COLOR_RED);
    return;
  }
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  // The form may be gone when the confirmation ends, hence the weak reference. The captured item
  // is the goods object itself, not the entry copied by the caller, so it outlasts that copy.
  Push(New<SubFormItemConfirmationSub>(facility_, item), [weak = WeakRef(this), &item](int result) {
    const auto self = weak.Lock();
    if (self && result == Ordinal(SubFormItemConfirmationSub::Result::Yes)) self->confirmedItem_ = &item;
  });
}

// The callback leaves the member before it runs, so a repeated answer finds none and does nothing.
void SubFormGoodsListSub::Answer(int goodsId) {
  if (const Callback callback = std::exchange(callback_, nullptr)) callback(goodsId);
}

// The goods are flagged first, so that the pass over the table finds the flags set.
void SubFormGoodsListSub::OnFinish() {
  for (const Entry& entry : entries_) {
    if (entry.data) entry.data->deleteNew_ = true;
  }
  AppData::DeleteNew(Data::Goods);
}

}  // namespace merrow
