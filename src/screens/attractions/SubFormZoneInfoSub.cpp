/*
 * Supplies what is particular to zones on the shared information screen. UpdateOwnInfo() chooses
 * the setting button by the chip's type and, for restaurants and souvenir shops, stores the entity
 * that holds the goods slots. OpenSetting() relies on that entity to open the menu, while a stage
 * opens the show setting without it.
 */
#include "screens/attractions/SubFormZoneInfoSub.h"

#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ShowData.h"
#include "park/tables/ZoneData.h"
#include "park/util/SoundDefine.h"
#include "park/world/Entity.h"
#include "screens/shops/ShopScreens.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

// Used for a zone whose chip has no attraction data.
constexpr int kPlainZoneMaxHeight = 3;

}  // namespace

SubFormZoneInfoSub::SubFormZoneInfoSub(Entries entries, int index)
    : SubFormFacilityInfoSub(u"ZoneInfo", u"ゾーンの名前", std::move(entries), index) {
  IsCloseBySoftKeyModoru = false;
}

ChipData& SubFormZoneInfoSub::ChipOf(const FacilityData& facility) const {
  return Data::Chip[Data::Zone[facility.zoneId].chipDataId];
}

void SubFormZoneInfoSub::UpdateOwnInfo() {
  const ChipData& chip = CurrentChip();
  const AttractionData* attraction = chip.GetAttractionData();
  name_ = Data::Zone[CurrentEntry().facility_->zoneId].GetName();
  if (ticketFeeVisible_) ticketFee_ = CurrentFacility().CalcRegularPrice();
  maxHeight_ = attraction ? attraction->MaxHeight() : kPlainZoneMaxHeight;

  settingButton_ = {};
  // Cleared on each refresh, since an entity left from a shop's page would give a stage that
  // shop's upkeep and popularity below.
  goodsSlotEntity_ = nullptr;
  if (chip.type == ChipType::Stage) {
    ShowSettingButton(kSetShow);
    if (const ShowData* show = Data::Show.Find(ShowData::GetShowId())) ShowPointType(Ordinal(show->pointType));
  } else if (chip.type == ChipType::RestaurantZone) {
    goodsSlotEntity_ = Shopping::FindRestaurant();
    ShowSettingButton(kSetMenu);
  } else if (chip.type == ChipType::SouvenirZone) {
    goodsSlotEntity_ = FacilityData::GetSouvenirShopEntity();
    // Without a souvenir shop entity there is nothing to set, so the button stays hidden.
    if (goodsSlotEntity_) ShowSettingButton(kSetGoods);
  }
  // Replaces the chip's own figures, which UpdateInfo() has already filled in.
  if (goodsSlotEntity_) {
    upkeep_ = GoodsSystem::CalcUpkeep(*goodsSlotEntity_);
    popularity_ = GoodsSystem::CalcPopularity(*goodsSlotEntity_);
  }
}

void SubFormZoneInfoSub::ShowSettingButton(ButtonText text) {
  // `enabled` is left out and keeps its default of true.
  settingButton_ = {DialogData::Get(DialogData::ButtonZoneInfo, text), true};
}

void SubFormZoneInfoSub::OpenSetting() {
  const bool isStage = CurrentChip().type == ChipType::Stage;
  // Returns before the sound, so a press that opens nothing is silent.
  if (!isStage && !goodsSlotEntity_) return;
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  const Ref<MyFormBase> setting =
      isStage
          ? ScreenRegistry::Make(u"ShowSetting")
          : ShopScreen::MenuSetting(New<FormUtil::RankingEntry>(CurrentChip().id, goodsSlotEntity_));
  Push(setting);
  isDirty_ = true;
}

bool SubFormZoneInfoSub::OnTouch(Key::ID key) {
  // An empty result passes the key on to the shared handling; otherwise the key is finished here.
  if (const std::optional<bool> taken = TakeBackKey(key)) return *taken;
  return SubFormFacilityInfoSub::OnTouch(key);
}

}  // namespace merrow
