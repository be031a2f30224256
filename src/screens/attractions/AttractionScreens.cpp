#include "screens/attractions/AttractionScreens.h"

#include "park/systems/FacilitySystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/World.h"
#include "screens/attractions/SubFormAttractionBonusConfirmationSub.h"
#include "screens/attractions/SubFormAttractionBonusSub.h"
#include "screens/attractions/SubFormAttractionDesignSub.h"
#include "screens/attractions/SubFormAttractionInfoSub.h"
#include "screens/attractions/SubFormAttractionSettingSub.h"
#include "screens/attractions/SubFormEntranceFeeSub.h"
#include "screens/attractions/SubFormNewAttractionSub.h"
#include "screens/attractions/SubFormZoneInfoSub.h"

namespace merrow {
namespace {

using Entries = InformationForms::Entries;
using InfoType = InformationForms::Type;

// Those of the kind that stand in the park, or else those that could.
Entries SampleEntries(InfoType type) {
  const auto isOfKind = [type](const Ref<FormUtil::RankingEntry>& entry) {
    return InformationForms::GetInfoFormType(*entry) == type;
  };
  Entries placed;
  for (const auto& [chipDataId, location] : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    placed.Add(New<FormUtil::RankingEntry>(location, chipDataId));
  }
  if (placed.Any(isOfKind)) return placed.Where(isOfKind);

  Entries unbuilt;
  for (const ChipData& chip : Data::Chip) {
    if (chip.IsZone() || chip.IsAttraction()) unbuilt.Add(New<FormUtil::RankingEntry>(chip.id, nullptr));
  }
  return unbuilt.Where(isOfKind);
}

// The one with the most designs.
const AttractionData& SampleAttraction() {
  return *std::ranges::max_element(Data::Attraction, {},
                                   [](const AttractionData& row) { return row.vehicleDataIds.Length(); });
}

}  // namespace

List<ScreenEntry> AttractionScreens() {
  return {
      ScreenWith<SubFormAttractionInfoSub, Entries, int>(
          u"AttractionInfo", [] { return New<SubFormAttractionInfoSub>(SampleEntries(InfoType::Attraction), 0); }),
      ScreenWith<SubFormZoneInfoSub, Entries, int>(
          u"ZoneInfo", [] { return New<SubFormZoneInfoSub>(SampleEntries(InfoType::Zone), 0); }),
      ScreenWith<SubFormAttractionSettingSub, int>(
          u"AttractionSetting", [] { return New<SubFormAttractionSettingSub>(SampleAttraction().id); }),
      ScreenWith<SubFormAttractionDesignSub, int>(
          u"AttractionDesign", [] { return New<SubFormAttractionDesignSub>(SampleAttraction().id); }),
      ScreenWith<SubFormAttractionBonusSub, int>(
          u"AttractionBonus", [] { return New<SubFormAttractionBonusSub>(SampleAttraction().facilityId); }),
      {.name = u"AttractionBonusConfirmation",
       .sample =
           [] {
             return New<SubFormAttractionBonusConfirmationSub>(Data::Facility[SampleAttraction().facilityId],
                                                               FacilityBonusFlags::BuildCostFree);
           }},
      PlainScreen<SubFormNewAttractionSub>(u"NewAttraction"),
      ScreenWith<SubFormEntranceFeeSub, int, int>(
          u"EntranceFee", [] { return New<SubFormEntranceFeeSub>(800, 1000); }, ScreenEntry::Home::FrontOverlay),
  };
}

}  // namespace merrow
