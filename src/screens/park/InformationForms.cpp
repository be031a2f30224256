/*
 * Finds a facility in a sorted list of all that stand in the park and pushes the screen that suits
 * it. The whole list goes to the screen along with the index, so the order made in AllFacilities
 * is the order handed over for leafing.
 */
#include "screens/park/InformationForms.h"

#include "framework/base/Log.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/world/World.h"
#include "screens/attractions/AttractionScreens.h"
#include "screens/shops/ShopScreens.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

using RankingEntry = FormUtil::RankingEntry;

// By Type.
constexpr std::array kInformationScreens{&AttractionScreen::ZoneInfo, &AttractionScreen::AttractionInfo,
                                         &ShopScreen::ObjInfo};

}  // namespace

InformationForms::Entries InformationForms::AllFacilities() {
  Entries entries;
  for (const auto& [chipDataId, location] : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    entries.Add(New<RankingEntry>(location, chipDataId));
  }
  entries.SortBy(
      [](const Ref<RankingEntry>& entry) { return std::pair(Require(entry->facility_).id, entry->serialNo_); });
  return entries;
}

InformationForms::Type InformationForms::GetInfoFormType(const RankingEntry& entry) {
  // Goods slots are checked first, so a facility that has them counts as an object whatever its
  // chip says.
  if (entry.facilityEntity_ && entry.facilityEntity_->HasComponent<GoodsSlotComponent>()) return Type::Object;
  const ChipData& chip = Require(entry.chip_);
  // A zone with vehicles falls through to the next test and is an attraction if it has attraction
  // data.
  if (chip.category == ChipCategory::Zone && chip.VehicleNum() == 0) return Type::Zone;
  return chip.GetAttractionData() ? Type::Attraction : Type::Object;
}

Ref<MyFormBase> InformationForms::ShowInformationForm(const Entries& entries, int index, FormBase* form) {
  if (index < 0 || index >= entries.Count()) return nullptr;
  const Ref<MyFormBase> screen = (*kInformationScreens[Ordinal(GetInfoFormType(*entries[index]))])(entries, index);
  FormManager::GetInstance().Push(form, screen);
  return screen;
}

void InformationForms::ShowInformationForm(int chipDataId, Entity* entity) {
  FormUtil::SetActiveTabNo(0);
  FormUtil::IsStartingInfo = true;
  chipDataId = RankingEntry::ChipOnMap(chipDataId);
  const auto* placed = entity ? entity->GetComponent<FacilityComponent>() : nullptr;
  const int serial = placed ? placed->SerialNumber() : -1;

  const Entries entries = AllFacilities();
  const auto isOfKind = [chipDataId](const Ref<RankingEntry>& entry) { return entry->chip_->id == chipDataId; };
  // The serial number only has to decide between several of a kind. With stalls 1, 2 and 3 and an
  // entity numbered 2, the second is found; a lone stall is found even without an entity, when the
  // serial is -1.
  const bool isOnlyOne = entries.Where(isOfKind).Count() == 1;
  const int index = entries.FindIndex(
      [&](const Ref<RankingEntry>& entry) { return isOfKind(entry) && (isOnlyOne || entry->serialNo_ == serial); });
  if (index < 0) {
    Log::Info(u"Error！指定された施設Entityが、EnumerateFacilitiesに見当たりませんでした。");
    return;
  }

  // The entry takes on the caller's entity, so GetInfoFormType judges by that entity's components.
  // This comes after the search, so it changes neither the order nor the index, and the list was
  // made for this call alone.
  if (RankingEntry& entry = *entries[index]; entity && entry.chip_->type == ChipType::RestaurantZone) {
    entry.serialNo_ = serial;
    entry.facilityEntity_ = entity;
  }
  ShowInformationForm(entries, index);
}

}  // namespace merrow
